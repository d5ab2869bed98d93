#pragma once
// The large captions over the meal windows' areas ("Foods", "Planner", ...).

#include "base/controls.h"

#include <QFont>
#include <QLabel>

namespace meals {

inline QLabel* heading(QWidget* parent, const QString& name, const QString& caption, const ui::Twips& at) {
    QLabel* l = ui::label(parent, name, caption, at);
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(12);
    big.setBold(true);
    l->setFont(big);
    return l;
}

}  // namespace meals
