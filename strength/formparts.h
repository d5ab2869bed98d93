#pragma once
// Small pieces the strength library's windows share.

#include <QColor>
#include <QString>

class QFont;
class QPlainTextEdit;
class QWidget;

namespace strength {

// A multi-line box that keeps at most `maxLength` characters (typed or pasted).
void limitPlainText(QPlainTextEdit* box, int maxLength);
// Text colour of a label, check box or option.
void setTextColor(QWidget* control, const QColor& color);
// The classic dialog font, 8.25 points, for windows laid out in twips.
void useDialogFont(QWidget* form);
// An Arial heading font of `points`, bold.
QFont headingFont(double points);

}  // namespace strength
