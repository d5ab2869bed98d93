#include "planner/frmSched2.h"

#include "core/forms.h"
#include "core/frmMain.h"
#include "core/global.h"
#include "core/globals.h"
#include "core/theme.h"
#include "planner/calendardate.h"
#include "planner/planner.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QVBoxLayout>

frmSched2* frmSched2::instance() { return FormSlot<frmSched2>::get(); }
bool frmSched2::isLoaded() { return FormSlot<frmSched2>::loaded(); }

frmSched2::frmSched2() {
    setObjectName(QStringLiteral("frmSched2"));
    auto* layout = new QVBoxLayout(this);
    Tab1 = new QTabBar(this);
    Tab1->setObjectName(QStringLiteral("Tab1"));
    for (const char* t : {"Schedule", "Strength Training", "Exercise/Sports", "Log Book"})
        Tab1->addTab(QString::fromLatin1(t));
    CalView = new QCalendarWidget(this);
    CalView->setObjectName(QStringLiteral("CalView"));
    CalView->setSelectedDate(SelectedDay());
    layout->addWidget(CalView);
    layout->addWidget(Tab1);
    layout->addStretch();
    connect(CalView, &QCalendarWidget::selectionChanged, this, [this] { SetSelectedDay(CalView->selectedDate()); });

    window_ = frmMain::instance()->mdiArea()->addSubWindow(this, Qt::SubWindow);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    connect(frmMain::instance(), &frmMain::themeChanged, this, &frmSched2::applyTheme);
    connect(frmMain::instance(), &frmMain::firstDayChanged, this, &frmSched2::setFirstDayOfWeek);
    Form_Load();
}

void frmSched2::Form_Load() {
    bool ok = false;
    int firstDay = ReadIni(QStringLiteral("Program"), QStringLiteral("FirstDay")).toInt(&ok);
    if (!ok || firstDay < 0) firstDay = 0;
    setFirstDayOfWeek(std::min(firstDay, 6));
    const int tab = ReadIni(QStringLiteral("Program"), QStringLiteral("Tab")).toInt(&ok);
    selectTab(ok && tab >= 1 && tab <= 4 ? tab : 1);
    const int cal = ReadIni(QStringLiteral("Program"), QStringLiteral("Cal")).toInt(&ok);
    setCalendarLayout(ok && cal == 3 ? 3 : 0);
    applyTheme();
    window_->showMaximized();
    QApplication::restoreOverrideCursor();
}

void frmSched2::setCalendarLayout(int layout) { calendarLayout_ = layout == 3 ? 3 : 0; }

void frmSched2::setFirstDayOfWeek(int day) {
    static const Qt::DayOfWeek days[] = {Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                          Qt::Thursday, Qt::Friday, Qt::Saturday};
    CalView->setFirstDayOfWeek(days[std::clamp(day, 0, 6)]);
}

void frmSched2::applyTheme() { applyFormBackColor(this); }

void frmSched2::selectTab(int tab) { Tab1->setCurrentIndex(std::clamp(tab, 1, 4) - 1); }

void frmSched2::closeEvent(QCloseEvent* event) {
    WriteIni(QStringLiteral("Program"), QStringLiteral("Cal"), QString::number(calendarLayout_));
    WriteIni(QStringLiteral("Program"), QStringLiteral("Tab"), QString::number(Tab1->currentIndex() + 1));
    event->accept();
}

void ShowPlanner() { frmSched2::instance(); }

void UnloadPlanner() {
    if (frmSched2::isLoaded()) {
        frmSched2* p = frmSched2::instance();
        p->close();
        p->parentWidget()->close();
    }
}

bool PlannerLoaded() { return frmSched2::isLoaded(); }

void UpdateDayBalance() { frmSched2::instance(); }

void LoadDayItems() { frmSched2::instance(); }
