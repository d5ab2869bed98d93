#pragma once
// One instance per window: the first reference creates (and so loads) the
// window, closing it unloads it, and the next reference loads it again.
// Windows derive from Window<Self, QDialog> (or another widget class) and get
// instance(), isLoaded() and unload() from it.

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {
// Marks a form as unloaded once it has been closed, so the next reference
// loads a fresh instance even before the closed one is destroyed.
class CloseWatcher : public QObject {
public:
    static CloseWatcher* instance() {
        static CloseWatcher watcher;
        return &watcher;
    }
    static bool unloaded(const QWidget* form) {
        return form->property("verbenoClosed").toBool() && !form->isVisible();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) watched->setProperty("verbenoClosed", true);
        if (event->type() == QEvent::Show) watched->setProperty("verbenoClosed", false);
        return false;
    }
};
}  // namespace forms

namespace forms {
// Tag of the constructor that builds a window's controls without loading it.
struct Unloaded {};

// A window that is slow to build can keep one spare: built, never shown,
// not yet loaded. Opening the window then takes the spare and only loads it,
// and a new spare is built when the program is next idle. The program turns
// this on once an athlete is signed in; nothing keeps spares otherwise.
// Spares are thrown away whenever what their controls were built from
// changes (the athlete, the window colour).
void registerSpare(bool (*build)(), void (*drop)());
void keepSpares(bool on);
bool keepingSpares();
// Builds the missing spares soon, one per idle moment.
void sparesWanted();
// Builds every missing spare now (what an idle moment would do).
void buildSpares();
void dropSpares();
// What the first showing of a window would do before it paints: polish its
// controls, measure the list boxes sized on their entries, place the controls
// and tell each where it now is and how large.
void prepareToShow(QWidget* form);
}  // namespace forms

template <class Form>
class FormSlot {
public:
    static Form* get() {
        if (slot_ && forms::CloseWatcher::unloaded(slot_)) slot_ = nullptr;
        if (!slot_) {
            if constexpr (requires { Form::KeepsSpare; }) {
                if (spare_ && forms::keepingSpares()) {
                    slot_ = spare_.data();
                    spare_ = nullptr;
                    // As a new instance: loaded before it is watched, so a
                    // load that fails and closes it leaves it unloaded.
                    slot_->loadBuilt();
                    forms::sparesWanted();
                    return watch(slot_);
                }
            }
            slot_ = new Form();
            watch(slot_);
        }
        return slot_;
    }
    static bool loaded() {
        if (slot_ && forms::CloseWatcher::unloaded(slot_)) slot_ = nullptr;
        return !slot_.isNull();
    }
    // Unloads the form now (no close handling runs).
    static void unload() { delete slot_.data(); }

    // The spare of a window that keeps one (see forms::keepSpares).
    static void keepSpare() { forms::registerSpare(&buildSpare, &dropSpare); }
    static bool buildSpare() {
        if (spare_) return false;
        spare_ = new Form(forms::Unloaded{});
        forms::prepareToShow(spare_);
        return true;
    }
    static void dropSpare() { delete spare_.data(); }
    static bool hasSpare() { return !spare_.isNull(); }

private:
    static Form* watch(Form* form) {
        if (!form) return form;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->installEventFilter(forms::CloseWatcher::instance());
        return form;
    }
    inline static QPointer<Form> slot_;
    inline static QPointer<Form> spare_;
};

// Base of every window class: `class frmX : public Window<frmX> { Q_OBJECT ... }`
// with a private constructor and `friend class FormSlot<frmX>;`.
template <class Form, class Base = QDialog>
class Window : public Base {
public:
    using Base::Base;
    static Form* instance() { return FormSlot<Form>::get(); }
    static bool isLoaded() { return FormSlot<Form>::loaded(); }
};

// Places a window over the centre of the main window (never off its top or left edge).
void CenterForm(QWidget* form);

// Selects the first entry whose text equals `text` exactly, after clearing the
// selection; each change runs the control's click handling. Works with any
// list or combo offering setListIndex/listCount/list.
template <class List>
void SelectListItem(List* list, const QString& text) {
    list->setListIndex(-1);
    for (int i = 0; i < list->listCount(); ++i) {
        if (list->list(i) == text) {
            list->setListIndex(i);
            return;
        }
    }
}
