/*
 * Tests the DayView appointment grid and its vCalendar export: which start and end times add()
 * accepts, how keys find and remove appointments, where overlapping bars sit side by side, and
 * what dragging, resizing, clicking and pointing do to times, the selection and the emitted
 * signals. The PlannerDay fixture gives each test a fresh, shown view covering the whole day in
 * half-hour slots, scrolled to 6 AM. Geometry is always asked of the view itself (timeY,
 * appointmentRect), so the tests do not depend on pixel sizes. The export tests check the file's
 * text directly and also read it back with Python's vobject library.
 */
#include "platform/dayview/dayview.h"
#include "platform/dayview/vcalendar.h"
#include "support/harness.h"
#include "support/localservers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using dayview::Appointment;
using dayview::DayView;

namespace {

// Every appointment in these tests is placed relative to this date, so the "other day" cases are
// simply Day plus a few days.
const QDate Day(2026, 6, 14);

QDateTime at(int hour, int minute = 0, const QDate& day = Day) { return QDateTime(day, QTime(hour, minute)); }

// The planner's day view: 3660 x 4815 twips, whole day, half-hour slots, 6 AM on top.
struct PlannerDay : ::testing::Test {
    void SetUp() override {
        // At 15 twips per pixel, 3660 / 15 = 244 and 4815 / 15 = 321.
        view.resize(244, 321);
        view.setDate(Day);
        // An end that comes before the start is what the midnight cases in
        // AddRefusesTimesOutsideTheGrid rely on.
        view.setTimeRange(QTime(0, 1), QTime(0, 0));
        view.setSlotSize(DayView::HalfHour);
        view.setFirstVisibleTime(QTime(6, 0));
        view.show();
        // Lets the show and layout settle before any test asks for rectangles or y positions.
        QApplication::processEvents();
    }
    // Mouse events go here rather than to the view, in the same viewport coordinates that
    // appointmentRect and timeY return.
    QWidget* grid() { return view.viewport(); }
    DayView view;
};

}  // namespace

TEST_F(PlannerDay, AddRefusesTimesOutsideTheGrid) {
    // Narrows the grid to 8 AM to 6 PM so the cases below can test its edges.
    view.setTimeRange(QTime(8, 0), QTime(18, 0));
    struct Case { QDateTime start, end; bool accepted; const char* why; };
    const Case cases[] = {
        {at(9), at(10), true, "inside"},
        {at(8), at(18), true, "the whole range"},
        {at(7, 30), at(9), false, "starts before the range"},
        {at(17), at(18, 30), false, "ends after the range"},
        {at(10), at(9), false, "ends before it starts"},
        {at(9), at(9), true, "no length"},
        {QDateTime(), at(9), false, "no start"},
        {at(9, 0, Day.addDays(3)), at(10, 0, Day.addDays(3)), true, "another day is kept too"},
    };
    // A refused add returns nullptr. Accepted appointments stay in the view, so later cases
    // overlap earlier ones, and overlap is never a reason to refuse.
    for (const Case& c : cases)
        EXPECT_EQ(view.add(QStringLiteral("x"), c.start, c.end) != nullptr, c.accepted) << c.why;

    // The grid shows whole hours: a range from 00:01 to 12:00 AM takes midnight
    // starts and ends at midnight, but nothing crossing into the next day.
    view.setTimeRange(QTime(0, 1), QTime(0, 0));
    EXPECT_NE(view.add(QStringLiteral("m"), at(0), at(0, 30)), nullptr);
    EXPECT_NE(view.add(QStringLiteral("n"), at(23), QDateTime(Day.addDays(1), QTime(0, 0))), nullptr);
    // Ending at 00:30 on the next day crosses midnight and is refused.
    EXPECT_EQ(view.add(QStringLiteral("o"), at(23), QDateTime(Day.addDays(1), QTime(0, 30))), nullptr);
}

TEST_F(PlannerDay, CollectionKeysRemoveAndLookUp) {
    Appointment* run = view.add(QStringLiteral("Run"), at(7), at(8));
    Appointment* lift = view.add(QStringLiteral("Upper Body"), at(9), at(10));
    Appointment* later = view.add(QStringLiteral("Swim"), at(6, 0, Day.addDays(1)), at(7, 0, Day.addDays(1)));
    ASSERT_TRUE(run && lift && later);
    EXPECT_NE(run->key(), lift->key());
    EXPECT_NE(lift->key(), later->key());

    // The tab character is stored and returned exactly as given.
    lift->setExecuteParameters(QStringLiteral("Strength\t12"));
    lift->setBarColor(QColor(Qt::darkGreen));
    EXPECT_EQ(view.appointment(lift->key())->executeParameters(), "Strength\t12");

    // run is returned, not lift: it was both added first and starts first on that day.
    EXPECT_EQ(view.appointmentOn(Day), run);
    EXPECT_EQ(view.appointmentOn(Day.addDays(1)), later);
    EXPECT_EQ(view.appointmentOn(Day.addDays(2)), nullptr);
    // The Swim appointment sits on the next day, so it has no rectangle on this grid.
    EXPECT_TRUE(view.appointmentRect(later).isEmpty());  // held, not drawn

    // Removing the day's appointments one by one, as a day delete does.
    int removed = 0;
    // Each pass removes the appointment just found, so the loop ends once Day is empty. A failed
    // remove stops the test instead of looping forever.
    while (Appointment* a = view.appointmentOn(Day)) {
        ASSERT_TRUE(view.remove(a->key()));
        ++removed;
    }
    EXPECT_EQ(removed, 2);
    // A key that is not stored returns false.
    EXPECT_FALSE(view.remove(999));
    // Only Swim, on the next day, is left.
    EXPECT_EQ(view.count(), 1);

    // An owner whose keys must be unique among stored entries hands them out.
    qint64 next = 41;
    // The lambda captures next by reference, so each add that gets no explicit key draws 41, then
    // 42, and so on.
    view.setKeySource([&] { return next++; });
    EXPECT_EQ(view.add(QStringLiteral("a"), at(11), at(12))->key(), 41);
    EXPECT_EQ(view.add(QStringLiteral("b"), at(12), at(13))->key(), 42);
    // An explicit key equal to one already stored is refused.
    EXPECT_EQ(view.add(QStringLiteral("dup"), at(13), at(14), 41), nullptr);
    view.clear();
    EXPECT_EQ(view.count(), 0);
    // clear() also drops the selection.
    EXPECT_EQ(view.selected(), nullptr);
}

// a runs 9:00 to 10:30, b runs 9:30 to 10:00, c runs 10:00 to 11:00. a overlaps both b and c, but
// b and c only touch at 10:00.
TEST_F(PlannerDay, OverlappingAppointmentsStandSideBySide) {
    Appointment* a = view.add(QStringLiteral("Bike"), at(9), at(10, 30));
    Appointment* b = view.add(QStringLiteral("Stretch"), at(9, 30), at(10));
    Appointment* c = view.add(QStringLiteral("Lunch"), at(10), at(11));
    Appointment* d = view.add(QStringLiteral("Meeting"), at(12), at(13));
    const QRect ra = view.appointmentRect(a), rb = view.appointmentRect(b), rc = view.appointmentRect(c),
                rd = view.appointmentRect(d);
    EXPECT_FALSE(ra.intersects(rb));
    EXPECT_FALSE(ra.intersects(rc));
    EXPECT_LT(ra.right(), rb.left());
    // Because b ends at 10:00, c reuses b's column next to a.
    EXPECT_EQ(rc.left(), rb.left());      // c takes the column b has left
    EXPECT_GT(rd.width(), ra.width() * 3 / 2);  // alone: the whole width
    EXPECT_EQ(view.appointmentAt(rb.center()), b);
    // A point below the Meeting bar hits no appointment.
    EXPECT_EQ(view.appointmentAt(QPoint(rd.center().x(), rd.bottom() + 30)), nullptr);
}

TEST_F(PlannerDay, DragMovesAndResizesOnSlots) {
    Appointment* lift = view.add(QStringLiteral("Upper Body"), at(9), at(10));
    Appointment* other = view.add(QStringLiteral("Run"), at(9), at(9, 30));
    lift->setExecuteParameters(QStringLiteral("Strength\t12"));
    QSignalSpy changed(&view, &DayView::timeChanged);
    QSignalSpy clicks(&view, &DayView::click);

    // Move: grab the bar in its middle and drop it an hour and a half lower.
    const QRect bar = view.appointmentRect(lift);
    const QPoint from(bar.center().x(), bar.top() + bar.height() / 2);
    // The offset is the height of 9:00 to 10:30 plus 3 pixels. That is less than one slot, so the
    // drop still lands at 10:30.
    const QPoint to = from + QPoint(0, view.timeY(QTime(10, 30)) - view.timeY(QTime(9, 0)) + 3);
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, from);
    // A short first move, then the full distance.
    QTest::mouseMove(grid(), from + QPoint(0, 10));
    QTest::mouseMove(grid(), to);
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<Appointment*>(), lift);
    EXPECT_EQ(lift->start(), at(10, 30));
    EXPECT_EQ(lift->end(), at(11, 30));
    EXPECT_EQ(view.selected(), lift);
    EXPECT_EQ(clicks.count(), 0);  // a drag is no click
    // Moving lift does not shift the overlapping Run bar.
    EXPECT_EQ(other->start(), at(9));

    // Resize: pull the bottom edge down by two 15-minute slots.
    view.setSlotSize(DayView::Minutes15);
    const QRect moved = view.appointmentRect(lift);
    // One pixel above the bar's bottom grabs the edge rather than the body, so the drag changes
    // only the end.
    const QPoint edge(moved.center().x(), moved.bottom() - 1);
    // The pull is the height of 11:30 to 12:00, which is two 15-minute slots.
    const QPoint lower = edge + QPoint(0, view.timeY(QTime(12, 0)) - view.timeY(QTime(11, 30)));
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(grid(), edge + QPoint(0, 8));
    QTest::mouseMove(grid(), lower);
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, lower);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(lift->start(), at(10, 30));
    EXPECT_EQ(lift->end(), at(12));

    // Escape during a drag puts the bar back and reports nothing.
    const QRect now = view.appointmentRect(lift);
    QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, now.center());
    QTest::mouseMove(grid(), now.center() + QPoint(0, 60));
    // Escape goes to the view itself, while the button is still held on the viewport.
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, now.center() + QPoint(0, 60));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(lift->start(), at(10, 30));
    EXPECT_EQ(clicks.count(), 0);

    // A plain click selects and is reported once.
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, view.appointmentRect(other).center());
    EXPECT_EQ(view.selected(), other);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(PlannerDay, SlotsClicksDoubleClicksAndPointing) {
    Appointment* run = view.add(QStringLiteral("Run"), at(7), at(8));
    QSignalSpy chosen(&view, &DayView::timeSelected);
    QSignalSpy clicks(&view, &DayView::click);
    QSignalSpy doubles(&view, &DayView::dblClick);
    QSignalSpy moves(&view, &DayView::mouseMove);

    // Empty grid at 2:30 PM (scrolled into view first).
    view.setFirstVisibleTime(QTime(14, 0));
    EXPECT_EQ(view.firstVisibleTime(), QTime(14, 0));
    // The point is 4 pixels below the 14:30 line, inside that half-hour slot, and toward the right
    // edge of the viewport.
    const QPoint slot(view.viewport()->width() - 20, view.timeY(QTime(14, 30)) + 4);
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, slot);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDateTime(), at(14, 30));
    EXPECT_EQ(view.selected(), nullptr);
    // A click on empty grid still emits click, but selects nothing.
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseDClick(grid(), Qt::LeftButton, Qt::NoModifier, slot);
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toDateTime(), at(14, 30));
    EXPECT_EQ(view.selected(), nullptr);

    // Scrolls back so the 7 AM Run bar is in view again.
    view.setFirstVisibleTime(QTime(6, 0));
    const QPoint onRun = view.appointmentRect(run).center();
    QTest::mouseDClick(grid(), Qt::LeftButton, Qt::NoModifier, onRun);
    EXPECT_EQ(doubles.count(), 2);
    EXPECT_EQ(view.selected(), run);

    // The owner answers pointing with the tooltip text.
    QObject::connect(&view, &DayView::mouseMove, [&](Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint& pos) {
        // The point comes from the signal in viewport coordinates, the same ones appointmentAt
        // takes.
        Appointment* a = view.appointmentAt(pos);
        // Off any bar, the tooltip is cleared with an empty string.
        view.setToolTipText(a ? a->text() : QString());
    });
    QTest::mouseMove(grid(), onRun);
    EXPECT_EQ(view.toolTipText(), "Run");
    // setToolTipText also sets the viewport's own tooltip.
    EXPECT_EQ(view.viewport()->toolTip(), "Run");
    QTest::mouseMove(grid(), slot);
    EXPECT_EQ(view.toolTipText(), "");
    EXPECT_GE(moves.count(), 2);

    // Setting the selection from code runs click like a user's click.
    const int before = clicks.count();
    // Setting the selection to nullptr emits click too.
    view.setSelected(nullptr);
    EXPECT_EQ(clicks.count(), before + 1);
}

TEST_F(PlannerDay, SlotSizesAndFirstVisibleTime) {
    // Slot codes 0 to 4 give these minute counts in order.
    const int sizes[] = {60, 30, 15, 10, 5};
    for (int code = 0; code < 5; ++code) {
        view.setSlotSize(code);
        view.setFirstVisibleTime(QTime(6, 0));
        EXPECT_EQ(view.slotMinutes(), sizes[code]);
        EXPECT_EQ(view.firstVisibleTime(), QTime(6, 0)) << sizes[code];
        // Two pixels from the top of a grid scrolled to 6:00 reads as 6:00.
        EXPECT_EQ(view.timeAt(QPoint(view.viewport()->width() - 5, 2)), at(6, 0));
        // One pixel below the 6:00 line, plus the height of one hour, reads as exactly 7:00 at
        // every slot size.
        EXPECT_EQ(view.timeAt(QPoint(view.viewport()->width() - 5, view.timeY(QTime(6, 0)) + 1) +
                              QPoint(0, view.timeY(QTime(7, 0)) - view.timeY(QTime(6, 0)))),
                  at(7, 0));
    }
    // The code 12 lies past the table and gives 5 minutes.
    view.setSlotSize(12);
    EXPECT_EQ(view.slotMinutes(), 5);
}

TEST_F(PlannerDay, VCalendarExport) {
    Appointment* a = view.add(QStringLiteral("Club race"), at(9), at(10, 30));
    view.add(QStringLiteral("Bäckerei; Lauf"), at(17), at(18));
    view.add(QStringLiteral("Swim"), at(6, 0, Day.addDays(1)), at(7, 0, Day.addDays(1)));
    ASSERT_NE(a, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.vcs"));
    // The second argument 0 exports every appointment, including the one on the next day.
    ASSERT_TRUE(view.exportVCalendar(file, 0));
    const QByteArray text = readFile(file);
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.contains("\r\nVERSION:1.0\r\n"));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    // Three events: both appointments on Day and the Swim on the next day.
    EXPECT_EQ(text.count("BEGIN:VEVENT\r\n"), 3);
    EXPECT_TRUE(text.contains("BEGIN:VEVENT\r\nDTSTART:20260614T090000\r\nDTEND:20260614T103000\r\n"
                              "SUMMARY:Club race\r\nEND:VEVENT\r\n"));
    // Non-ASCII text gets a CHARSET=UTF-8 parameter, and the semicolon is escaped with a
    // backslash.
    EXPECT_TRUE(text.contains("SUMMARY;CHARSET=UTF-8:B\xc3\xa4" "ckerei\\; Lauf\r\n"));
    // With every CRLF removed, any '\n' left would be a bare line feed.
    EXPECT_FALSE(QByteArray(text).replace("\r\n", "").contains('\n'));  // no bare line feeds

    ASSERT_TRUE(view.exportVCalendar(file, 1));  // the shown day only
    EXPECT_EQ(readFile(file).count("BEGIN:VEVENT"), 2);
    // A folder that does not exist makes the export return false. This call uses the default
    // second argument.
    EXPECT_FALSE(view.exportVCalendar(dir.filePath(QStringLiteral("no/such/folder/x.vcs"))));

    // Long summaries fold at 75 octets, continuation lines starting with a blank.
    const QByteArray longText = dayview::vCalendarText({{QString(120, QLatin1Char('a')), at(9), at(10)}});
    // Splitting on '\n' leaves each line's trailing '\r', so 75 octets plus '\r' is at most 76.
    for (const QByteArray& line : longText.split('\n')) EXPECT_LE(line.size(), 76);
    // A folded continuation begins with a space.
    EXPECT_TRUE(longText.contains("\r\n a"));
}

// Calendar programs read the export back whole: non-ASCII text, text longer
// than a line, the characters the format escapes, and line breaks.
TEST_F(PlannerDay, VCalendarExportReadsBackInACalendarLibrary) {
    // pythonWith returns an empty string when no interpreter can provide vobject.
    const QString python = pythonWith(QStringLiteral("vobject"));
    ASSERT_FALSE(python.isEmpty()) << "python3 with vobject is missing: scripts/setup.sh installs python3-vobject";
    const QStringList summaries = {
        QStringLiteral("Bäckerei; Lauf, Ziel \\ Start"),
        QStringLiteral("Æbleskiver og løb — ") + QString(90, u'é') + QStringLiteral(" 終わり"),
        QStringLiteral("Long run along the river, then intervals on the track; stretching afterwards and a cool-down jog"),
        QStringLiteral("Line one\nLine two\r\nLine three"),
    };
    // Summary i is placed from hour 8 + i to 9 + i, which the checks below rebuild.
    for (int i = 0; i < summaries.size(); ++i) ASSERT_NE(view.add(summaries[i], at(8 + i), at(9 + i)), nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.vcs"));
    ASSERT_TRUE(view.exportVCalendar(file, 0));
    const QByteArray text = readFile(file);
    // The same limit of 75 octets plus '\r' applies when the text holds non-ASCII characters.
    for (const QByteArray& line : text.split('\n')) EXPECT_LE(line.size(), 76) << line.toStdString();
    // Non-ASCII text must be written as UTF-8, not encoded as quoted-printable.
    EXPECT_FALSE(text.contains("QUOTED-PRINTABLE"));

    // Each event as "start|end|summary" in JSON, in the file's order.
    const char* script = R"PY(
import sys, json, vobject
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    cal = vobject.readOne(f.read())
for ev in cal.vevent_list:
    print(json.dumps([ev.dtstart.value.isoformat(), ev.dtend.value.isoformat(), ev.summary.value]))
)PY";
    QProcess p;
    // The script runs through -c, and the exported file becomes its sys.argv[1].
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), file});
    // Waits up to 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // trimmed() drops the final newline, so the split gives exactly one line per event.
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), summaries.size());
    for (int i = 0; i < summaries.size(); ++i) {
        const QJsonArray ev = QJsonDocument::fromJson(lines[i]).array();
        // Times are compared as ISO text without a zone, matching the zoneless DTSTART form
        // checked earlier.
        EXPECT_EQ(ev.at(0).toString(), at(8 + i).toString(Qt::ISODate));
        EXPECT_EQ(ev.at(1).toString(), at(9 + i).toString(Qt::ISODate));
        QString expected = summaries[i];
        // A CRLF in a summary is expected back as a single line feed.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(ev.at(2).toString(), expected);
    }
}


// Both ends of a bar's time range are written in the 12-hour form, with AM or PM on each.
TEST(DayViewBarTimes, StartAndEndShareTheTwelveHourForm) {
    const struct {
        QTime start, end;
        const char* text;
    } cases[] = {
        {QTime(18, 30), QTime(19, 20), "6:30 PM - 7:20 PM"},  // an evening bar: no 24-hour start
        {QTime(9, 0), QTime(10, 15), "9:00 AM - 10:15 AM"},
        {QTime(11, 30), QTime(12, 45), "11:30 AM - 12:45 PM"},  // across noon
        {QTime(0, 0), QTime(0, 30), "12:00 AM - 12:30 AM"},     // after midnight
        {QTime(23, 0), QTime(0, 0), "11:00 PM - 12:00 AM"},     // to the end of the day
    };
    // Each case passes its expected text as the failure message, so a wrong result shows which
    // case it was.
    for (const auto& c : cases)
        EXPECT_EQ(dayview::timeRangeText(c.start, c.end).toStdString(), c.text) << c.text;
}
