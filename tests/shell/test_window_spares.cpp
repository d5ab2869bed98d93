// The logs that keep a spare (built ahead, loaded when opened) must open as a
// freshly built window does, and a spare must not outlive what it was built from.

#include "base/forms.h"
#include "base/mainframe.h"
#include "body/frmWeighIn.h"
#include "endurance/frmExerciseLog.h"
#include "harness.h"
#include "nutrition/frmNutrition.h"
#include "planner/planner.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "strength/frmStrengthLog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

// What the athlete sees of a window: every box's text, every caption, every
// list's choices and every button's state, in the order the controls were made;
// and what a screen reader reads of each control that shows.
QStringList looks(QWidget* w) {
    QStringList seen;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QString name = c->objectName() + QLatin1Char('=');
        if (QAccessibleInterface* a = c->isVisible() ? QAccessible::queryAccessibleInterface(c) : nullptr)
            seen << name + QString::number(a->role()) + QLatin1Char('/') + a->text(QAccessible::Name) +
                        QLatin1Char('/') + a->text(QAccessible::Value) + QLatin1Char('/') +
                        QString::number(a->childCount());
        if (auto* e = qobject_cast<QLineEdit*>(c))
            seen << name + e->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            seen << name + l->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
            seen << name + p->toPlainText();
        else if (auto* b = qobject_cast<QComboBox*>(c))
            seen << name + QString::number(b->count()) + QLatin1Char('/') + b->currentText();
        else if (auto* a = qobject_cast<QAbstractButton*>(c))
            seen << name + QString::number(a->isEnabled()) + QString::number(a->isChecked());
        if (!c->isEnabled()) seen << name + QStringLiteral("disabled");
    }
    return seen;
}

struct Log {
    const char* window;
    std::function<QWidget*()> open;  // as the program opens it
    std::function<bool()> hasSpare;
};

const Log Logs[] = {
    {"frmNutrition",
     [] {
         frmNutrition* f = frmNutrition::instance();
         f->Form_Load();
         return static_cast<QWidget*>(f);
     },
     [] { return FormSlot<frmNutrition>::hasSpare(); }},
    {"frmExerciseLog", [] { return static_cast<QWidget*>(frmExerciseLog::instance()); },
     [] { return FormSlot<frmExerciseLog>::hasSpare(); }},
    {"frmStrengthLog", [] { return static_cast<QWidget*>(frmStrengthLog::instance()); },
     [] { return FormSlot<frmStrengthLog>::hasSpare(); }},
    {"frmWeighIn", [] { return static_cast<QWidget*>(frmWeighIn::instance()); },
     [] { return FormSlot<frmWeighIn>::hasSpare(); }},
};

struct Seen {
    QStringList controls;
    QImage picture;
    bool spareLeft = false;  // a spare stood right after the opening
};

Seen openLookAndClose(const Log& log) {
    QWidget* w = log.open();
    // Asked at once: on a slow machine the idle moment that builds the next
    // spare may come while the window is shown and drawn below.
    const bool spareLeft = log.hasSpare();
    w->show();
    QApplication::processEvents();
    const Seen seen{looks(w), w->grab().toImage(), spareLeft};
    w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

class WindowSpares : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ConnectWindows();
        signIn(addAthlete("Pat Lee", "F"));
        frmMain::instance()->show();
        SetSelectedDay(QDate(2026, 3, 14));
    }
};

}  // namespace

TEST_F(WindowSpares, ASpareOpensAsAFreshlyBuiltWindow) {
    for (const Log& log : Logs) {
        const Seen fresh = openLookAndClose(log);
        ASSERT_FALSE(fresh.controls.isEmpty()) << log.window;

        forms::keepSpares(true);
        forms::buildSpares();
        ASSERT_TRUE(log.hasSpare()) << log.window;
        const Seen spare = openLookAndClose(log);
        EXPECT_FALSE(spare.spareLeft) << log.window << ": opening takes the spare";
        EXPECT_EQ(spare.controls, fresh.controls) << log.window;
        EXPECT_TRUE(spare.picture == fresh.picture) << log.window << ": drawn alike";
        forms::keepSpares(false);
    }
}

// What the idle moment leaves of a spare is ready to show: the show does not
// lay the window out again.
TEST_F(WindowSpares, ASpareIsLaidOutOnceWhenItIsBuilt) {
    forms::keepSpares(true);
    forms::buildSpares();
    QApplication::processEvents();  // what the building queued, in the same idle moment
    int laidOut = 0;
    for (const Log& log : Logs) {
        ASSERT_TRUE(log.hasSpare()) << log.window;
        QWidget* spare = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(log.window) && !w->isVisible()) spare = w;
        ASSERT_NE(spare, nullptr) << log.window;
        if (!spare->layout()) continue;  // placed control by control
        ++laidOut;
        EXPECT_FALSE(spare->layout()->activate()) << log.window << ": laid out again before its show";
    }
    EXPECT_GE(laidOut, 3);
    forms::keepSpares(false);
}

TEST_F(WindowSpares, SparesGoWithTheAthleteAndTheWindowColour) {
    forms::keepSpares(true);
    forms::buildSpares();
    for (const Log& log : Logs) EXPECT_TRUE(log.hasSpare()) << log.window;

    // A new window colour: the controls of a spare were made in the old one.
    emit mainFrameEvents()->themeChanged();
    for (const Log& log : Logs) EXPECT_FALSE(log.hasSpare()) << log.window;

    // Built again when the program is idle.
    QTRY_VERIFY_WITH_TIMEOUT(FormSlot<frmWeighIn>::hasSpare() && FormSlot<frmNutrition>::hasSpare() &&
                                 FormSlot<frmExerciseLog>::hasSpare() && FormSlot<frmStrengthLog>::hasSpare(),
                             5000);

    // Signing out keeps none.
    forms::keepSpares(false);
    for (const Log& log : Logs) EXPECT_FALSE(log.hasSpare()) << log.window;
    QTest::qWait(600);
    for (const Log& log : Logs) EXPECT_FALSE(log.hasSpare()) << log.window;
}
