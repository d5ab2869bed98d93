#pragma once
// Time box on the 12-hour clock: its text is a time such as "9:00 AM", or empty.
//
// The user types freely ("930p", "21:30", "9:30 pm" ...); leaving the box or
// pressing Enter writes the time in the box's own form, or puts the last good
// text back when what was typed is no time. Up and Down step the hour, the
// minutes or the AM/PM part under the cursor.
//
// change() runs when a typed or stepped time is taken, and on every text or
// time set from code, also when it is the one shown (platform/controlevents.h).

#include <QLineEdit>
#include <QTime>

namespace edits {

class TimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);

    // A text that reads as a time is shown in the box's form; an empty text or
    // one that is no time empties the box.
    void setText(const QString& text);
    // The time shown; invalid when the box is empty.
    QTime time() const { return parseTime(text()); }
    void setTime(const QTime& time);

    // "9:00:00 AM" instead of "9:00 AM".
    bool showSeconds() const { return seconds_; }
    void setShowSeconds(bool on);

    // Reads "9:00 AM", "9:00AM", "9 am", "930p", "21:30", "9:00:15 PM";
    // invalid time when the text is empty or no time.
    static QTime parseTime(const QString& text);
    static QString timeText(const QTime& time, bool withSeconds = false);

signals:
    void change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commit();
    void show(const QTime& time);

    bool seconds_ = false;
    QString committed_;
};

}  // namespace edits
