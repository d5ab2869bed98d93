/*
 * Draws the planner's small square pictures in code rather than loading image files. An exercise
 * or item number picks a Design (symbol, tile colour and ink colour) from its table, and draw
 * paints a rounded tile with the symbol over it on a transparent QPixmap. Tiles and symbols are
 * laid out in grid units and scaled to the requested pixel size, so one set of coordinates serves
 * every size. Finished pixmaps are kept in one hash per table, keyed by number and size.
 * glassPicture is separate: it draws the water glass straight at the given size, without a cache.
 */
#include "planner/pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace planner {

namespace {

// Every picture is a coloured tile with a symbol drawn on it in an 18 x 18
// grid; the symbols use strokes of at least 1.5 pixels so they stay clear at
// their real size.
enum class Symbol {
    // Twelve symbols serve two exercise designs each, with different tiles: Heart, Bolt, Star,
    // Ring, Diamond, Triangle, Square, Cross, Flag, Arrow, Target and Wheel. Heart also marks the
    // wellness item.
    Trophy, Dumbbell, Bars, Shoe, Footprints, Bicycle, Waves, Oar, Ellipse, Stairs, Mountain, Skis, Skate, Rope,
    Note, Heart, Bolt, Stopwatch, Star, Basketball, SoccerBall, TennisBall, Volleyball, Baseball, Football, GolfFlag,
    HockeyStick, Racquet, Belt, Ring, Diamond, Triangle, Square, Cross, Flag, Arrow, Target, Wheel, Kettlebell,
    Paddle, Sun, Snowflake, Scale, Plate, Clock,
};

// One table row: the symbol, the tile's fill and the ink the symbol is drawn in. Both colours use
// QRgb's 0xAARRGGBB layout, so a leading ff makes them opaque.
struct Design {
    Symbol symbol;
    QRgb tile;
    QRgb ink;
};

// Shared opaque inks. Dark draws on the pale belt tile and on the ball and hockey stick designs.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Dark = 0xff202020;

// Exercise pictures, numbers 1 to 54.
const Design ExerciseDesigns[ExercisePictureCount] = {
    {Symbol::Trophy, 0xffc8960c, White},      // 1 competition
    {Symbol::Dumbbell, 0xff96030b, White},    // 2 strength workout
    {Symbol::Bars, 0xff3a6ea5, White},        // 3 intervals
    {Symbol::Shoe, 0xffc85014, White},        // 4 running
    {Symbol::Footprints, 0xff5a7d2a, White},  // 5 walking
    {Symbol::Bicycle, 0xff1b6e9e, White},     // 6 cycling
    {Symbol::Waves, 0xff1e88c8, White},       // 7 swimming
    {Symbol::Oar, 0xff27657a, White},         // 8 rowing
    {Symbol::Ellipse, 0xff6a4c93, White},     // 9 elliptical trainer
    {Symbol::Stairs, 0xff8a5a2b, White},      // 10 stair climbing
    {Symbol::Mountain, 0xff3d7a3d, White},    // 11 hiking
    {Symbol::Skis, 0xff4f83b6, White},        // 12 cross-country skiing
    {Symbol::Skate, 0xffb03a7a, White},       // 13 inline skating
    {Symbol::Rope, 0xffd0662a, White},        // 14 jumping rope
    {Symbol::Note, 0xffa0307a, White},        // 15 aerobics
    {Symbol::Heart, 0xffc0283c, White},       // 16
    {Symbol::Bolt, 0xff2d2d80, 0xffffd23c},   // 17
    {Symbol::Stopwatch, 0xff505a64, White},   // 18
    {Symbol::Star, 0xff1f5f8b, 0xffffd23c},   // 19
    {Symbol::Basketball, 0xffe07020, Dark},   // 20 basketball
    {Symbol::SoccerBall, 0xff2e8b3a, Dark},   // 21 soccer
    {Symbol::TennisBall, 0xff2f6f4f, 0xffd8e83a},  // 22 tennis
    {Symbol::Volleyball, 0xff3a5fa0, Dark},   // 23 volleyball
    {Symbol::Baseball, 0xff7a2a2a, 0xffd02020},  // 24 baseball
    {Symbol::Football, 0xff3f7f3f, 0xff7b4420},  // 25 football
    {Symbol::GolfFlag, 0xff4c9a3c, White},    // 26 golf
    {Symbol::HockeyStick, 0xff5b8fc7, Dark},  // 27 ice hockey
    {Symbol::Racquet, 0xff7d3c98, White},     // 28 racquetball
    {Symbol::Belt, 0xfff2f2f2, Dark},         // 29 martial arts
    {Symbol::Ring, 0xff1b7f7f, White},        // 30
    {Symbol::Diamond, 0xffa03030, White},     // 31
    {Symbol::Triangle, 0xff30708f, White},    // 32
    {Symbol::Square, 0xff6f5f20, White},      // 33
    {Symbol::Cross, 0xffb02020, White},       // 34
    {Symbol::Flag, 0xff2a4f7a, White},        // 35
    {Symbol::Arrow, 0xff3f8f5f, White},       // 36
    {Symbol::Target, 0xffc03030, White},      // 37
    {Symbol::Wheel, 0xff444444, White},       // 38
    {Symbol::Kettlebell, 0xff7a1f1f, White},  // 39
    {Symbol::Paddle, 0xff1f6f9f, White},      // 40
    {Symbol::Sun, 0xff2f7fcf, 0xffffd23c},    // 41
    {Symbol::Snowflake, 0xff5f8faf, White},   // 42
    {Symbol::Heart, 0xff7a2a6a, White},       // 43
    {Symbol::Bolt, 0xffb05010, White},        // 44
    {Symbol::Star, 0xff8f2f2f, White},        // 45
    {Symbol::Ring, 0xff8a6a10, White},        // 46
    {Symbol::Diamond, 0xff2a6a3a, White},     // 47
    {Symbol::Triangle, 0xff9a3a6a, White},    // 48
    {Symbol::Square, 0xff2a5a8a, White},      // 49
    {Symbol::Cross, 0xff3a3a3a, White},       // 50
    {Symbol::Flag, 0xffa05a1a, White},        // 51
    {Symbol::Arrow, 0xff5a3a8a, White},       // 52
    {Symbol::Target, 0xff2a7a7a, White},      // 53
    {Symbol::Wheel, 0xff7a5a2a, White},       // 54
};

// Looked up by number - 1 like the exercise table, but drawn and cached separately, so item 2 and
// exercise 2 never share a pixmap.
const Design ItemDesigns[ItemPictureCount] = {
    {Symbol::Scale, 0xff50508c, White},  // 1 weigh-in
    {Symbol::Plate, 0xff339999, White},  // 2 meal
    {Symbol::Heart, 0xff785aaa, White},  // 3 wellness
    {Symbol::Clock, 0xff3a6ea5, White},  // 4 appointment
};

// Symbol strokes default to 1.6 grid units, with round caps and joins so short strokes end rounded
// rather than square.
QPen ink(QColor c, double width = 1.6) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Ten points alternate between the outer and inner radius, 36 degrees apart, starting straight up
// at -90 degrees. For the Star case, centre (9, 9.5) with outer radius 7 puts point 0 at (9, 2.5),
// the top tip. Point 1 lies at radius 3, 36 degrees clockwise on screen, since y grows downward.
QPainterPath starPath(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Runs from the bottom tip at (9, 15) up the left lobe to the notch at (9, 6.2), then down the
// right lobe to end where it began. drawPath fills it as a closed shape.
QPainterPath heartPath() {
    QPainterPath path;
    path.moveTo(9, 15);
    path.cubicTo(2, 10, 2.5, 4, 6, 4);
    path.cubicTo(7.6, 4, 8.6, 5, 9, 6.2);
    path.cubicTo(9.4, 5, 10.4, 4, 12, 4);
    path.cubicTo(15.5, 4, 16, 10, 9, 15);
    return path;
}

// A filled disc of radius 6.3 at the grid's centre, spanning 2.7 to 15.3 on each axis. The
// basketball's cross lines use those bounds so they end on the rim.
void drawBall(QPainter& p, QColor fill, QColor line) {
    p.setPen(ink(line, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(9, 9), 6.3, 6.3);
}

// The default pen and no brush are set before every case, so each case changes only what differs.
// Arc angles follow QPainter: sixteenths of a degree, 0 at three o'clock, counterclockwise
// positive.
void drawSymbol(QPainter& p, Symbol s, QColor c) {
    p.setPen(ink(c));
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case Symbol::Trophy: {
        QPainterPath cup;
        cup.moveTo(5, 3.5);
        cup.lineTo(13, 3.5);
        cup.cubicTo(13, 9, 11, 10.5, 9, 10.5);
        cup.cubicTo(7, 10.5, 5, 9, 5, 3.5);
        // The cup is filled, then the brush is cleared so the handles stay open arcs. The left arc
        // starts at 90 degrees and sweeps 180, giving the left half of its circle; the right one
        // starts at -90, giving the right half.
        p.setBrush(c);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.5, 4, 4, 4), 90 * 16, 180 * 16);
        p.drawArc(QRectF(11.5, 4, 4, 4), -90 * 16, 180 * 16);
        p.drawLine(QPointF(9, 10.5), QPointF(9, 13));
        p.setBrush(c);
        p.drawRect(QRectF(6, 13, 6, 1.8));
        break;
    }
    case Symbol::Dumbbell:
        // A thick bar with a tall plate and a shorter outer plate at each end, all filled.
        p.setPen(ink(c, 1.8));
        p.drawLine(QPointF(4, 9), QPointF(14, 9));
        p.setBrush(c);
        p.drawRect(QRectF(3, 5, 2.4, 8));
        p.drawRect(QRectF(12.6, 5, 2.4, 8));
        p.drawRect(QRectF(1.6, 6.5, 1.4, 5));
        p.drawRect(QRectF(15, 6.5, 1.4, 5));
        break;
    case Symbol::Bars:
        // Four filled columns with no outline, bottoms level at 15, heights 5, 10, 6 and 12 units.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(3, 10, 2.5, 5));
        p.drawRect(QRectF(6.5, 5, 2.5, 10));
        p.drawRect(QRectF(10, 9, 2.5, 6));
        p.drawRect(QRectF(13.5, 3, 2.5, 12));
        break;
    case Symbol::Shoe: {
        // The shoe outline is closed back to its start and filled, with a thinner ground line
        // under it.
        QPainterPath shoe;
        shoe.moveTo(3, 6);
        shoe.lineTo(7, 6);
        shoe.lineTo(9, 9);
        shoe.cubicTo(12, 9.5, 15.5, 10, 15.5, 12.5);
        shoe.lineTo(15.5, 13.5);
        shoe.lineTo(3, 13.5);
        shoe.closeSubpath();
        p.setBrush(c);
        p.drawPath(shoe);
        p.setPen(ink(c, 1.2));
        p.drawLine(QPointF(1.5, 15.5), QPointF(16.5, 15.5));
        break;
    }
    case Symbol::Footprints:
        // Two prints offset diagonally, each a sole ellipse with a small heel ellipse below it.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(3.5, 8, 4, 6));
        p.drawEllipse(QRectF(4, 14.3, 3, 2.2));
        p.drawEllipse(QRectF(10.5, 2.5, 4, 6));
        p.drawEllipse(QRectF(11, 8.8, 3, 2.2));
        break;
    case Symbol::Bicycle:
        // Two wheels of radius 3.2 joined by one frame polyline from hub to hub over the top tube.
        // Two tubes meet at the crank point (9.5, 11.5), and a short line marks the saddle.
        p.setPen(ink(c, 1.4));
        p.drawEllipse(QPointF(4.8, 11.5), 3.2, 3.2);
        p.drawEllipse(QPointF(13.2, 11.5), 3.2, 3.2);
        p.drawPolyline(QPolygonF({QPointF(4.8, 11.5), QPointF(7.5, 6.5), QPointF(12, 6.5), QPointF(13.2, 11.5)}));
        p.drawLine(QPointF(7.5, 6.5), QPointF(9.5, 11.5));
        p.drawLine(QPointF(9.5, 11.5), QPointF(12, 6.5));
        p.drawLine(QPointF(6.5, 4.8), QPointF(8.5, 4.8));
        break;
    case Symbol::Waves:
        // A filled disc as the head, then two identical waves at y 9.5 and 13.5. Each wave is
        // three cubic humps alternating 2.5 units above and below its line.
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12.5, 4.5), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(c));
        for (double y : {9.5, 13.5}) {
            QPainterPath w;
            w.moveTo(2, y);
            w.cubicTo(4, y - 2.5, 5, y - 2.5, 6.5, y);
            w.cubicTo(8, y + 2.5, 9.5, y + 2.5, 11, y);
            w.cubicTo(12.5, y - 2.5, 14, y - 2.5, 16, y);
            p.drawPath(w);
        }
        break;
    case Symbol::Oar: {
        p.setPen(ink(c, 1.6));
        p.drawLine(QPointF(3, 3), QPointF(12, 12));
        QPainterPath blade;
        blade.addEllipse(QPointF(13.5, 13.5), 3, 1.6);
        // Translate, rotate and translate back turn the blade 45 degrees about its own centre
        // (13.5, 13.5), in line with the shaft from (3, 3) to (12, 12). save and restore keep the
        // rotation off later drawing.
        p.save();
        p.translate(13.5, 13.5);
        p.rotate(45);
        p.translate(-13.5, -13.5);
        p.setBrush(c);
        p.drawPath(blade);
        p.restore();
        break;
    }
    case Symbol::Ellipse:
        p.setPen(ink(c, 1.6));
        p.drawEllipse(QRectF(2.5, 5.5, 13, 7));
        p.setBrush(c);
        p.drawEllipse(QPointF(5, 9), 1.5, 1.5);
        p.drawEllipse(QPointF(13, 9), 1.5, 1.5);
        break;
    case Symbol::Stairs:
        p.setPen(ink(c, 1.8));
        // Three steps, each 3.5 units across and 3.5 up, rising to the right.
        p.drawPolyline(QPolygonF({QPointF(2.5, 15), QPointF(6, 15), QPointF(6, 11.5), QPointF(9.5, 11.5),
                                  QPointF(9.5, 8), QPointF(13, 8), QPointF(13, 4.5), QPointF(15.5, 4.5)}));
        break;
    case Symbol::Mountain:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(1.5, 15), QPointF(7, 5), QPointF(10, 10), QPointF(12, 7.5),
                                 QPointF(16.5, 15)}));
        break;
    case Symbol::Skis:
        p.setPen(ink(c, 1.6));
        p.drawLine(QPointF(2, 12), QPointF(15, 16));
        p.drawLine(QPointF(2, 8.5), QPointF(15, 12.5));
        p.setPen(ink(c, 1.2));
        p.drawLine(QPointF(6, 2), QPointF(9, 15));
        p.drawLine(QPointF(12, 2), QPointF(10.5, 15));
        break;
    case Symbol::Skate:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        // A filled boot polygon standing on three wheels at x 5, 9 and 13.
        p.drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(9, 2.5), QPointF(9, 8), QPointF(15, 10), QPointF(15, 12),
                                 QPointF(4, 12)}));
        for (double x : {5.0, 9.0, 13.0}) p.drawEllipse(QPointF(x, 14.5), 1.7, 1.7);
        break;
    case Symbol::Rope:
        p.setPen(ink(c, 1.4));
        // The rope is the lower half of an ellipse (start 180, sweep 180), and the 2.6-wide
        // strokes above its two ends are the handles.
        p.drawArc(QRectF(3.5, 2.5, 11, 13), 180 * 16, 180 * 16);
        p.setPen(ink(c, 2.6));
        p.drawLine(QPointF(3.5, 4), QPointF(3.5, 9));
        p.drawLine(QPointF(14.5, 4), QPointF(14.5, 9));
        break;
    case Symbol::Note:
        // Two filled heads with stems, joined at the top by a thicker slanted beam.
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(6, 13.5), 2.5, 2);
        p.drawEllipse(QPointF(13, 11.5), 2.5, 2);
        p.setPen(ink(c, 1.4));
        p.drawLine(QPointF(8.3, 13.3), QPointF(8.3, 3.5));
        p.drawLine(QPointF(15.3, 11.3), QPointF(15.3, 2));
        p.setPen(ink(c, 2));
        p.drawLine(QPointF(8.3, 4), QPointF(15.3, 2.5));
        break;
    case Symbol::Heart:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPath(heartPath());
        break;
    case Symbol::Bolt:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(10.5, 1.5), QPointF(4, 10), QPointF(8.5, 10), QPointF(7, 16.5),
                                 QPointF(14, 7.5), QPointF(9.5, 7.5)}));
        break;
    case Symbol::Stopwatch:
        // A round face with two hands, plus the crown and its stem above the face.
        p.setPen(ink(c, 1.5));
        p.drawEllipse(QPointF(9, 10), 5.5, 5.5);
        p.drawLine(QPointF(9, 10), QPointF(9, 6.5));
        p.drawLine(QPointF(9, 10), QPointF(11.5, 11.5));
        p.drawLine(QPointF(7.5, 2.5), QPointF(10.5, 2.5));
        p.drawLine(QPointF(9, 2.5), QPointF(9, 4.5));
        break;
    case Symbol::Star:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(QPointF(9, 9.5), 7, 3));
        break;
    case Symbol::Basketball:
        // The ball's fill is fixed here, and the design's ink draws only the seams. The two lines
        // cross at the centre, and the side arcs sweep 120 degrees facing inward.
        drawBall(p, QColor(0xfff08a30), c);
        p.setPen(ink(c, 1));
        p.drawLine(QPointF(2.7, 9), QPointF(15.3, 9));
        p.drawLine(QPointF(9, 2.7), QPointF(9, 15.3));
        p.drawArc(QRectF(0.5, 4, 6, 10), -60 * 16, 120 * 16);
        p.drawArc(QRectF(11.5, 4, 6, 10), 120 * 16, 120 * 16);
        break;
    case Symbol::SoccerBall:
        // A white ball with a filled centre pentagon. Five lines run from the pentagon's corners
        // out toward the rim.
        drawBall(p, Qt::white, c);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 6.2), QPointF(11.7, 8.1), QPointF(10.7, 11.2), QPointF(7.3, 11.2),
                                 QPointF(6.3, 8.1)}));
        p.setPen(ink(c, 1));
        p.drawLine(QPointF(9, 6.2), QPointF(9, 2.8));
        p.drawLine(QPointF(11.7, 8.1), QPointF(15, 7));
        p.drawLine(QPointF(6.3, 8.1), QPointF(3, 7));
        p.drawLine(QPointF(10.7, 11.2), QPointF(12.7, 14));
        p.drawLine(QPointF(7.3, 11.2), QPointF(5.3, 14));
        break;
    case Symbol::TennisBall:
        // Here the design's ink fills the ball and the rim has its own fixed colour. The seams are
        // white arcs of ellipses that reach past the tile, with only their inward 140 degrees
        // drawn.
        drawBall(p, c, QColor(0xff9aa820));
        p.setPen(ink(Qt::white, 1.3));
        p.drawArc(QRectF(-2, 3, 8, 12), -70 * 16, 140 * 16);
        p.drawArc(QRectF(12, 3, 8, 12), 110 * 16, 140 * 16);
        break;
    case Symbol::Volleyball:
        drawBall(p, Qt::white, c);
        p.setPen(ink(c, 1));
        p.drawArc(QRectF(5, 0, 14, 14), 180 * 16, 80 * 16);
        p.drawArc(QRectF(-1, 5, 14, 14), 60 * 16, 80 * 16);
        p.drawArc(QRectF(4, 6, 14, 14), 100 * 16, 70 * 16);
        break;
    case Symbol::Baseball:
        // A white ball with a grey rim; only the two stitch arcs use the ink.
        drawBall(p, Qt::white, QColor(0xff808080));
        p.setPen(ink(c, 1.2));
        p.drawArc(QRectF(-1, 4, 7, 10), -60 * 16, 120 * 16);
        p.drawArc(QRectF(12, 4, 7, 10), 120 * 16, 120 * 16);
        break;
    case Symbol::Football:
        p.setPen(ink(QColor(0xff3a2010), 1));
        p.setBrush(c);
        // Drawn in a frame moved to the centre and turned -35 degrees, so the ellipse and its
        // laces tilt together. The laces are one long line and three short crossings at x -1.8, 0
        // and 1.8.
        p.save();
        p.translate(9, 9);
        p.rotate(-35);
        p.drawEllipse(QPointF(0, 0), 7.5, 4.5);
        p.setPen(ink(Qt::white, 1.2));
        p.drawLine(QPointF(-3, 0), QPointF(3, 0));
        for (double x : {-1.8, 0.0, 1.8}) p.drawLine(QPointF(x, -1.3), QPointF(x, 1.3));
        p.restore();
        break;
    case Symbol::GolfFlag:
        // The pole is in the ink, the pennant in a fixed colour whatever the ink, and a filled
        // hole ellipse sits at the pole's foot.
        p.setPen(ink(c, 1.4));
        p.drawLine(QPointF(7, 2.5), QPointF(7, 14.5));
        p.setBrush(QColor(0xffd02020));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(7.5, 2.5), QPointF(14, 5), QPointF(7.5, 7.5)}));
        p.setBrush(c);
        p.drawEllipse(QRectF(3, 13.5, 9, 3));
        break;
    case Symbol::HockeyStick:
        // One thick polyline for shaft and blade, with a filled puck beside the blade.
        p.setPen(ink(c, 2));
        p.drawPolyline(QPolygonF({QPointF(12, 2), QPointF(7.5, 13.5), QPointF(3, 13.5)}));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(11, 12.5, 4.5, 2.5));
        break;
    case Symbol::Racquet:
        p.setPen(ink(c, 1.5));
        // A head with one string each way, drawn thinner than the frame, and a thick handle down
        // to the lower left.
        p.drawEllipse(QPointF(10.5, 7), 4.5, 5);
        p.setPen(ink(c, 0.8));
        p.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 11.5));
        p.drawLine(QPointF(6.5, 7), QPointF(14.5, 7));
        p.setPen(ink(c, 2.2));
        p.drawLine(QPointF(8, 11.5), QPointF(4, 16));
        break;
    case Symbol::Belt:
        // The band, a knot rectangle over its middle, and two tails hanging from the knot.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(1.5, 6, 15, 3));
        p.drawRect(QRectF(7, 4.5, 4, 6));
        p.drawPolygon(QPolygonF({QPointF(7.5, 10), QPointF(5, 16), QPointF(7.5, 16), QPointF(9, 11)}));
        p.drawPolygon(QPolygonF({QPointF(10.5, 10), QPointF(13, 16), QPointF(10.5, 16), QPointF(9, 11)}));
        break;
    case Symbol::Ring:
        p.setPen(ink(c, 2.4));
        p.drawEllipse(QPointF(9, 9), 5, 5);
        break;
    case Symbol::Diamond:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 2.5), QPointF(15.5, 9), QPointF(9, 15.5), QPointF(2.5, 9)}));
        break;
    case Symbol::Triangle:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 2.5), QPointF(16, 15), QPointF(2, 15)}));
        break;
    case Symbol::Square:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(4, 4, 10, 10));
        break;
    case Symbol::Cross:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(7, 3, 4, 12));
        p.drawRect(QRectF(3, 7, 12, 4));
        break;
    case Symbol::Flag:
        p.setPen(ink(c, 1.5));
        p.drawLine(QPointF(4, 2.5), QPointF(4, 16));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(15, 2.5), QPointF(12.5, 6), QPointF(15, 9.5),
                                 QPointF(4.5, 9.5)}));
        break;
    case Symbol::Arrow:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(2.5, 7), QPointF(9, 7), QPointF(9, 3), QPointF(15.5, 9), QPointF(9, 15),
                                 QPointF(9, 11), QPointF(2.5, 11)}));
        break;
    case Symbol::Target:
        // Two rings and a small filled centre dot; the dot also keeps the ring pen.
        p.setPen(ink(c, 1.5));
        p.drawEllipse(QPointF(9, 9), 6.2, 6.2);
        p.drawEllipse(QPointF(9, 9), 3.3, 3.3);
        p.setBrush(c);
        p.drawEllipse(QPointF(9, 9), 0.8, 0.8);
        break;
    case Symbol::Wheel:
        // Four diameters at 0, 45, 90 and 135 degrees give eight spokes. a stops below 180 because
        // each line already crosses the whole rim.
        p.setPen(ink(c, 1.6));
        p.drawEllipse(QPointF(9, 9), 6, 6);
        for (int a = 0; a < 180; a += 45) {
            const double r = qDegreesToRadians(double(a));
            p.drawLine(QPointF(9 - 6 * std::cos(r), 9 - 6 * std::sin(r)), QPointF(9 + 6 * std::cos(r), 9 + 6 * std::sin(r)));
        }
        break;
    case Symbol::Kettlebell:
        p.setPen(ink(c, 1.8));
        p.drawArc(QRectF(5.5, 2.5, 7, 7), 0, 180 * 16);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(9, 11.5), 5, 4.5);
        break;
    case Symbol::Paddle:
        p.setPen(ink(c, 1.6));
        p.drawLine(QPointF(3, 15), QPointF(15, 3));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(4, 14), 2.2, 2.2);
        p.drawEllipse(QPointF(14, 4), 2.2, 2.2);
        break;
    case Symbol::Sun:
        // A disc of radius 3.5 with eight rays, one every 45 degrees, from radius 5 to 7, leaving
        // a gap of 1.5 units.
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(9, 9), 3.5, 3.5);
        p.setPen(ink(c, 1.4));
        for (int a = 0; a < 360; a += 45) {
            const double r = qDegreesToRadians(double(a));
            p.drawLine(QPointF(9 + 5 * std::cos(r), 9 + 5 * std::sin(r)), QPointF(9 + 7 * std::cos(r), 9 + 7 * std::sin(r)));
        }
        break;
    case Symbol::Snowflake:
        // Three diameters of length 13 at 90, 150 and 210 degrees give six arms 60 degrees apart,
        // the first one vertical.
        p.setPen(ink(c, 1.4));
        for (int a = 0; a < 180; a += 60) {
            const double r = qDegreesToRadians(double(a + 90));
            p.drawLine(QPointF(9 - 6.5 * std::cos(r), 9 - 6.5 * std::sin(r)),
                       QPointF(9 + 6.5 * std::cos(r), 9 + 6.5 * std::sin(r)));
        }
        break;
    case Symbol::Scale:
        // A rounded body with a dial arc from 20 to 160 degrees across its upper half and a needle
        // from the centre.
        p.setPen(ink(c, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 3, 13, 12.5), 2.5, 2.5);
        p.drawArc(QRectF(5, 5, 8, 8), 20 * 16, 140 * 16);
        p.drawLine(QPointF(9, 9), QPointF(11, 6));
        break;
    case Symbol::Plate:
        p.setPen(ink(c, 1.3));
        p.drawEllipse(QPointF(9, 9.5), 4.5, 4.5);
        p.drawEllipse(QPointF(9, 9.5), 2.5, 2.5);
        p.setPen(ink(c, 1.2));
        p.drawLine(QPointF(2, 4), QPointF(2, 15.5));   // fork
        p.drawLine(QPointF(1.2, 4), QPointF(1.2, 7.5));
        p.drawLine(QPointF(2.8, 4), QPointF(2.8, 7.5));
        p.drawLine(QPointF(16, 4), QPointF(16, 15.5));  // knife
        break;
    case Symbol::Clock:
        // A faint translucent face with two hands. Four dots sit at radius 5.2 at 0, 90, 180 and
        // 270 degrees: right, bottom, left and top, since y grows downward.
        p.setPen(ink(c, 1.4));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(9, 9), 6.5, 6.5);
        p.setPen(ink(c, 1.6));
        p.drawLine(QPointF(9, 9), QPointF(9, 4.5));
        p.drawLine(QPointF(9, 9), QPointF(12.5, 10.5));
        for (int a = 0; a < 360; a += 90) {
            const double r = qDegreesToRadians(double(a));
            p.drawPoint(QPointF(9 + 5.2 * std::cos(r), 9 + 5.2 * std::sin(r)));
        }
        break;
    }
}

// The pixmap starts transparent so the tile's rounded corners stay see-through. The painter is
// scaled from grid units to pixels: at twice PictureSize each unit covers two pixels and strokes
// widen with it. The tile is inset half a unit so its one-unit border, in the tile colour darkened
// by 140, falls inside the pixmap. The symbol is painted last, over the tile.
QPixmap draw(const Design& d, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / PictureSize, double(size) / PictureSize);
    const QColor tile = QColor::fromRgba(d.tile);
    p.setPen(QPen(tile.darker(140), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, PictureSize - 1, PictureSize - 1), 3, 3);
    drawSymbol(p, d.symbol, QColor::fromRgba(d.ink));
    return pm;
}

QPixmap cached(QHash<int, QPixmap>& cache, int number, int size, const Design& design) {
    // One entry per number and size: key = number * 1000 + size, so picture 7 at 16 pixels is
    // 7016. A miss draws the picture and inserts it. The stored pixmap is returned by value.
    const int key = number * 1000 + size;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, draw(design, size));
    return it.value();
}

}  // namespace

QPixmap exercisePicture(int number, int size) {
    // Numbers are 1-based, so number 1 reads ExerciseDesigns[0]. A number outside
    // 1..ExercisePictureCount or a size below 1 gives a null QPixmap. The cache is created on
    // first call and kept for the program's run.
    if (number < 1 || number > ExercisePictureCount || size < 1) return {};
    static QHash<int, QPixmap> cache;
    return cached(cache, number, size, ExerciseDesigns[number - 1]);
}

QPixmap itemPicture(int number, int size) {
    // Same rules as exercisePicture: numbers 1..ItemPictureCount, size at least 1, otherwise a
    // null pixmap.
    if (number < 1 || number > ItemPictureCount || size < 1) return {};
    static QHash<int, QPixmap> cache;
    return cached(cache, number, size, ItemDesigns[number - 1]);
}

// Drawn fresh at the exact size each time, in fractions of width and height rather than grid
// units. The water is painted first and the translucent glass over it, so the water shows through.
// The water's top sits at 38% of the height, with its upper corners at 17% and 83% of the width,
// just inside the sloping walls; both shapes share the bottom corners. A 40 x 60 picture puts the
// water line at y 22.8.
QPixmap glassPicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPolygonF glass({QPointF(w * 0.12, h * 0.08), QPointF(w * 0.88, h * 0.08), QPointF(w * 0.76, h * 0.94),
                     QPointF(w * 0.24, h * 0.94)});
    QPolygonF water({QPointF(w * 0.17, h * 0.38), QPointF(w * 0.83, h * 0.38), QPointF(w * 0.76, h * 0.94),
                     QPointF(w * 0.24, h * 0.94)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 235));
    p.drawPolygon(water);
    p.setPen(QPen(QColor(60, 90, 130), 1.5));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(glass);
    // A near-vertical light stroke over the glass serves as its highlight.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.drawLine(QPointF(w * 0.28, h * 0.45), QPointF(w * 0.33, h * 0.85));
    return pm;
}

}  // namespace planner
