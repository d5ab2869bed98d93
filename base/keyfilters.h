#pragma once
// Small handler families that many windows share: keystroke filters for name
// and search entries, and buttons enabled by an entry's text.

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Name entries (exercises, foods, meals, workouts) do not take ! " # $ % & * + ,
// Every other key, the apostrophe included, passes.
void installNameKeyFilter(QWidget* entry);
// Search boxes do not take the double quote or the vertical bar.
void installSearchKeyFilter(QWidget* entry);
// Drops the keystrokes whose character is in `dropped`.
void installKeyFilter(QWidget* entry, const QString& dropped);

// Enables `button` while the entry holds at least `minLength` characters
// (counted after trimming when `trimmed`), and sets it once now.
void enableOnText(QLineEdit* entry, QAbstractButton* button, int minLength = 1, bool trimmed = false);
// The button is enabled only while both entries hold text.
void enableOnBothTexts(QLineEdit* first, QLineEdit* second, QAbstractButton* button);

// A number field selects its whole value when it takes the focus, so typing replaces it.
void selectAllOnFocus(QLineEdit* entry);
