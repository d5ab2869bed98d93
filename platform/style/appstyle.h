#pragma once

// The program's widget style: the desktop's own, with scroll bars kept as pictures.
//
// Fusion fills a scroll bar's groove and slider with gradients at every
// paint, and the raster engine shares every gradient fill taller than about a
// hundred rows out to worker threads; for a list's scroll bar that handoff
// costs far more than the fill (a third of a millisecond or more per bar, on
// every first paint and every step of a scroll). A bar's picture depends only
// on its size, range, position, state and palette, so each is drawn once into
// a picture and copied from then on. The picture is the style's own drawing
// (a gradient's shade may round one step differently at the picture's origin).
namespace appstyle {

// Installs the style on the application (after the QApplication exists).
void install();

}  // namespace appstyle
