#pragma once
// Driving the athlete information window the way a user does: typing into
// fields, leaving them, choosing list entries and clicking buttons.

#include "shell/frmMain.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "profile/frmUserInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTest>

namespace userinfo_test {

// Replaces a field's text by typing, then leaves the field.
inline void type(QLineEdit* field, const QString& text, bool leave = true) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    if (leave) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }
}

// Chooses the entry with that text, as a click in the drop-down list does.
inline void choose(lists::ComboBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i) {
        if (list->list(i) == text) {
            list->setCurrentIndex(i);
            emit list->activated(i);
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString() << " in " << list->objectName().toStdString();
}

inline void leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// The split chart's values in series order: carbohydrate, fat, protein.
inline std::array<double, 3> pieValues(const frmUserInfo* w) {
    return {w->Graph1->value(1, 1), w->Graph1->value(2, 1), w->Graph1->value(3, 1)};
}

// Everything the window shows that comes from the record, by control name.
inline QMap<QString, QString> shownValues(frmUserInfo* w) {
    QMap<QString, QString> v;
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        const QString n = e->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n == QLatin1String("txtMeal") ||
            n == QLatin1String("txtMealStartTime") || n == QLatin1String("txtMuscleGroup"))
            continue;
        v[n] = e->text();
    }
    for (lists::ComboBox* c : w->findChildren<lists::ComboBox*>()) v[c->objectName()] = c->text();
    for (QRadioButton* r : w->findChildren<QRadioButton*>()) v[r->objectName()] = r->isChecked() ? "on" : "off";
    for (QCheckBox* c : w->findChildren<QCheckBox*>())
        if (c->objectName() != QLatin1String("chkShowMeal")) v[c->objectName()] = c->isChecked() ? "on" : "off";
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")) || l->objectName().startsWith(QLatin1String("Label")))
            v[l->objectName()] = l->text() + (l->isHidden() ? " (hidden)" : "");
    for (int r = 1; r <= w->SS1->maxRows(); ++r) {
        v[QStringLiteral("SS1 goal %1").arg(r)] = w->SS1->text(2, r);
        v[QStringLiteral("SS1 RDA %1").arg(r)] = w->SS1->text(3, r);
    }
    v["lblStartDate"] = w->lblStartDate->date().toString(Qt::ISODate);
    return v;
}


// A new athlete's window shows the note to first-time users at the end of its load.
inline void expectNewUserNote(Responders& responders) {
    responders.expectModal("frmNewUser", [](QDialog* d) {
        EXPECT_FALSE(StartupInProgress);  // everything else has loaded
        d->close();
        return int(QDialog::Rejected);
    });
}

class UserInfoTest : public AppTest {
protected:
    // An athlete with the given User_Info columns, signed in.
    qint64 athlete(const QString& sets = {}, const QString& sex = "M") {
        const qint64 id = addAthlete("Sam", sex);
        if (!sets.isEmpty()) UserDb.exec("UPDATE User_Info SET " + sets + " WHERE User_ID = ?", {id});
        CurrentUserID = QString::number(id);
        frmMain::instance();
        return id;
    }
    frmUserInfo* open(bool newAthlete = false) {
        NewAthleteMode = newAthlete;
        if (newAthlete) expectNewUserNote(responders);
        return frmUserInfo::instance();
    }
    int count(const QString& sql, const db::Params& params = {}) { return UserDb.scalar(sql, params).toInt(); }
};

}  // namespace userinfo_test
