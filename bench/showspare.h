#pragma once
// A window's spare as the idle moment built it, shown and painted with no day
// loaded: Qt's own showing and first painting of the window's controls. Every
// opening pays this on top of loading its day; a day change in an open window
// pays neither the show nor a paint of the controls whose contents stay.

#include "base/forms.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <benchmark/benchmark.h>

template <class Form>
void showSpare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forms::buildSpares();
        QApplication::processEvents();  // what the building queued, in the same idle moment
        QList<Form*> hidden;  // the spare is the window's one hidden instance
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && !f->isVisible()) hidden << f;
        if (!FormSlot<Form>::hasSpare() || hidden.size() != 1) {
            state.SkipWithError("no spare alone");
            break;
        }
        Form* spare = hidden.first();
        state.ResumeTiming();
        spare->show();
        QApplication::processEvents();  // painted
        state.PauseTiming();
        delete spare;  // the next idle moment builds another
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
