/*
 * Keeps at most one of a set of checkable buttons pressed, keyed by caller-given indexes, and
 * reports changes as click(index, pressed) signals, the release before the press. pressed_ holds
 * the pressed index (-1 for none), and show() sets every button's check state to match it.
 */
#include "platform/buttons/togglegroup.h"

#include "platform/controlevents.h"

#include <QAbstractButton>

namespace buttons {

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent) {}

void ToggleGroup::addButton(QAbstractButton* button, int index) {
    buttons_.insert(index, button);
    button->setCheckable(true);
    if (button->isChecked()) {
        if (pressed_ >= 0 && pressed_ != index) {
            ctl::Quiet quiet(quiet_);
            buttons_[pressed_]->setChecked(false);
        }
        pressed_ = index;
    }
    connect(button, &QAbstractButton::clicked, this, [this, index] { userToggled(index); });
}

void ToggleGroup::show() {
    // Set under ctl::Quiet on quiet_, and userToggled ignores clicks while quiet_ is set.
    ctl::Quiet quiet(quiet_);
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) it.value()->setChecked(it.key() == pressed_);
}

void ToggleGroup::userToggled(int index) {
    if (quiet_) return;
    // Clicking a checked checkable button unchecks it in Qt, so show() checks it again and nothing
    // is emitted.
    if (index == pressed_) {
        show();  // a pressed ribbon stays pressed
        return;
    }
    const int released = pressed_;
    pressed_ = index;
    show();
    if (released >= 0) emit click(released, false);
    emit click(index, true);
}

void ToggleGroup::setPressed(int index, bool pressed) {
    if (!buttons_.contains(index)) return;
    if (!pressed) {
        // Releasing a button that is not the pressed one does nothing; releasing the pressed one
        // leaves none pressed.
        if (pressed_ != index) return;
        pressed_ = -1;
        show();
        emit click(index, false);
        return;
    }
    const int released = pressed_;
    pressed_ = index;
    show();
    // Pressing the index already pressed emits no release, only click(index, true) again.
    if (released >= 0 && released != index) emit click(released, false);
    emit click(index, true);
}

}  // namespace buttons
