// Rules every window keeps at the desktop font and at one a quarter larger:
// a date box is as wide as the longest date its format can show, so no
// weekday, month or year is ever cut.

#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "endurance/frmExerciseLog.h"
#include "harness.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutrition.h"
#include "planner/frmAppointment.h"
#include "platform/edits/dateedit.h"
#include "platform/tabs/tabstrip.h"
#include "profile/frmUserInfo.h"
#include "shell/frmMain.h"
#include "strength/frmStrengthLog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSet>
#include <functional>

namespace {

struct Opened {
    const char* window;
    std::function<QWidget*()> open;
};

// Each window with date boxes, made as its opener makes it and laid out on screen.
const Opened Windows[] = {
    {"frmNutrition", [] { return static_cast<QWidget*>(frmNutrition::instance()); }},
    {"frmGraphs", [] { return static_cast<QWidget*>(frmGraphs::instance()); }},
    {"frmWellness", [] { return static_cast<QWidget*>(frmWellness::instance()); }},
    {"frmWeighIn", [] { return static_cast<QWidget*>(frmWeighIn::instance()); }},
    {"frmStrengthLog", [] { return static_cast<QWidget*>(frmStrengthLog::instance()); }},
    {"frmExerciseLog", [] { return static_cast<QWidget*>(frmExerciseLog::instance()); }},
    {"frmUserInfo", [] { return static_cast<QWidget*>(frmUserInfo::instance()); }},
};

// Every date box of `w` is wide enough for the longest date its format shows,
// looked at on the tab that shows it (a box on a tab never opened has no layout yet;
// a tab may make its boxes only when it is first chosen).
void expectDateBoxesFit(QWidget* w, const char* window, double scale) {
    QSet<edits::DateEdit*> seen;
    const auto lookAtShown = [&] {
        QApplication::processEvents();
        for (edits::DateEdit* box : w->findChildren<edits::DateEdit*>()) {
            if (!box->isVisibleTo(w) || seen.contains(box)) continue;
            seen.insert(box);
            // Whatever the format: "Wednesday, September 30, 2026" or "12/31/2026".
            const int text = box->fontMetrics().horizontalAdvance(box->longestText());
            EXPECT_GE(box->width(), box->minimumSizeHint().width())
                << window << "." << box->objectName().toStdString() << " at " << scale;
            EXPECT_GT(box->width(), text + 16)  // the text beside the drop-down button
                << window << "." << box->objectName().toStdString() << " at " << scale;
        }
    };
    lookAtShown();
    for (tabs::TabStrip* strip : w->findChildren<tabs::TabStrip*>()) {
        const int first = strip->selectedTab();
        for (int tab = 1; tab <= strip->tabCount(); ++tab) {
            strip->setSelectedTab(tab);
            lookAtShown();
        }
        strip->setSelectedTab(first);
    }
    const QList<edits::DateEdit*> boxes = w->findChildren<edits::DateEdit*>();
    EXPECT_FALSE(boxes.isEmpty()) << window;
    for (edits::DateEdit* box : boxes)
        EXPECT_TRUE(seen.contains(box)) << window << "." << box->objectName().toStdString() << " never shown";
}

class LayoutRules : public AppTest {
protected:
    void TearDown() override {
        QApplication::setFont(desktop_);
        AppTest::TearDown();
    }
    const QFont desktop_ = QApplication::font();
};

}  // namespace

TEST_F(LayoutRules, EveryDateBoxFitsItsLongestDate) {
    signIn(addAthlete("Pat Lee", "F"));
    frmMain::instance()->show();
    for (const double scale : {1.0, 1.25}) {
        QFont font = desktop_;
        font.setPointSizeF(desktop_.pointSizeF() * scale);
        QApplication::setFont(font);
        for (const Opened& o : Windows) {
            QWidget* w = o.open();
            w->show();
            QApplication::processEvents();
            expectDateBoxesFit(w, o.window, scale);
            w->close();
            QApplication::processEvents();
        }
        // The appointment dialog is modal: looked at while it is on screen.
        responders.expectModal("frmAppointment", [scale](QDialog* d) {
            d->show();
            QApplication::processEvents();
            expectDateBoxesFit(d, "frmAppointment", scale);
            return int(QDialog::Rejected);
        });
        frmAppointment::showModal();
    }
}
