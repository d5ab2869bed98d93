#pragma once
// Day view: a painted time grid of one day with appointments drawn as bars.
//
// The view holds appointments of any day and draws those of the shown day;
// appointments that overlap stand side by side. The user selects a time slot
// or an appointment with the mouse, moves an appointment by dragging its body
// and changes its length by dragging its top or bottom edge; both snap to the
// slot size and end with timeChanged(). Escape during a drag puts it back.
//
// Positions (appointmentAt, appointmentRect, mouse signals) are pixels of the
// scrolled area, viewport(). Appointment pointers stay valid until that
// appointment is removed or the view is cleared.
//
// Shown range: the grid shows whole hours, from the hour in which the range
// starts to the hour in which it ends (an end of 00:00 means the end of the
// day). add() refuses appointments that do not lie within the grid, whatever
// their day.

#include <QAbstractScrollArea>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace dayview {

class DayView;

// The times written on an appointment's bar: start and end in one 12-hour form.
QString timeRangeText(const QTime& start, const QTime& end);

class Appointment {
public:
    // A number the view gives the appointment when it is added; unique among
    // the appointments it holds.
    qint64 key() const { return key_; }

    QString text() const { return text_; }
    void setText(const QString& text);
    QDateTime start() const { return start_; }
    QDateTime end() const { return end_; }
    // Times set from code are taken as they are (no range check).
    void setStart(const QDateTime& start);
    void setEnd(const QDateTime& end);
    void setTimes(const QDateTime& start, const QDateTime& end);
    // The owner's item data, kept with the appointment.
    QString executeParameters() const { return parameters_; }
    void setExecuteParameters(const QString& text) { parameters_ = text; }
    QColor barColor() const { return barColor_; }
    void setBarColor(const QColor& color);

private:
    friend class DayView;
    Appointment(DayView* view, qint64 key) : view_(view), key_(key) {}
    DayView* view_;
    qint64 key_;
    QString text_;
    QDateTime start_;
    QDateTime end_;
    QString parameters_;
    QColor barColor_;
};

class DayView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Slot size codes: 60, 30, 15, 10 and 5 minutes.
    enum SlotSize { Hourly = 0, HalfHour = 1, Minutes15 = 2, Minutes10 = 3, Minutes5 = 4 };

    explicit DayView(QWidget* parent = nullptr);
    ~DayView() override;

    // The day drawn.
    QDate date() const { return date_; }
    void setDate(const QDate& day);

    // ---- appointment collection
    void clear();
    // Adds an appointment; nullptr when the times are missing, end before start,
    // the appointment spans more than one day, or it lies outside the grid.
    Appointment* add(const QString& text, const QDateTime& start, const QDateTime& end);
    // The same with a key of the caller's choosing (replaces nothing: the key
    // must not be held yet, else nullptr).
    Appointment* add(const QString& text, const QDateTime& start, const QDateTime& end, qint64 key);
    bool remove(qint64 key);
    Appointment* appointment(qint64 key) const;
    // The appointment the user selected last, or nullptr. Setting it from code
    // runs click() as a user's click does.
    Appointment* selected() const { return selected_; }
    void setSelected(Appointment* appointment);
    Appointment* appointmentAt(const QPoint& pos) const;
    Appointment* appointmentAt(int x, int y) const { return appointmentAt(QPoint(x, y)); }
    // The earliest appointment lying on `day`, or nullptr.
    Appointment* appointmentOn(const QDate& day) const;
    // All held appointments, in start order.
    std::vector<Appointment*> appointments() const;
    int count() const { return int(items_.size()); }

    // Where new keys come from: by default one more than the largest key the
    // view has held. An owner whose keys must be unique beyond the view
    // (stored entries) supplies its own.
    void setKeySource(std::function<qint64()> source) { keySource_ = std::move(source); }

    // ---- grid
    int slotSize() const { return slotSize_; }
    void setSlotSize(int code);  // 0..4, see SlotSize
    int slotMinutes() const;
    QTime firstVisibleTime() const;
    void setFirstVisibleTime(const QTime& time);
    QTime rangeStart() const { return rangeStart_; }
    QTime rangeEnd() const { return rangeEnd_; }
    void setTimeRange(const QTime& start, const QTime& end);
    // The time slot last chosen by the user (invalid when none).
    QDateTime selectedTime() const { return selectedTime_; }

    // Text shown as the tooltip while the pointer rests over the grid.
    QString toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    // Geometry, in viewport pixels: the slot start under a point (invalid outside
    // the grid), the bar of an appointment of the shown day (empty otherwise).
    QDateTime timeAt(const QPoint& pos) const;
    QRect appointmentRect(const Appointment* appointment) const;
    int timeY(const QTime& time) const;

    // Ends a drag in progress, leaving the appointment where it was.
    void cancelDrag();

    // Writes the appointments to a vCalendar file: range 0 all held
    // appointments, 1 those of the shown day. False when the file cannot be
    // written, with the reason in `error` when one is given.
    bool exportVCalendar(const QString& fileName, int range = 0, QString* error = nullptr) const;

    QSize sizeHint() const override;

signals:
    void timeSelected(const QDateTime& slotStart);
    void click();
    void dblClick(const QDateTime& slotStart);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    // The user moved the appointment or changed its length; its times are the new ones.
    void timeChanged(dayview::Appointment* appointment);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class Appointment;
    enum class Drag { None, Move, ResizeStart, ResizeEnd };
    struct Placement {
        Appointment* appointment;
        int startMinute;
        int endMinute;
        int column;
        int columns;
    };

    void changedAppointment();
    void layoutDay() const;
    void updateScrollRange();
    int gridStartMinute() const;
    int gridEndMinute() const;
    int slotHeight() const;
    int gutterWidth() const;
    int minuteY(int minute) const;  // viewport y of a minute of the shown day
    QRect barRect(const Placement& placement) const;
    Drag dragZone(const Appointment* appointment, const QPoint& pos) const;
    void paintAppointment(QPainter& p, const Placement& placement);
    void updateHeader();
    qint64 newKey();

    QDate date_;
    std::vector<std::unique_ptr<Appointment>> items_;
    Appointment* selected_ = nullptr;
    std::function<qint64()> keySource_;
    qint64 largestKey_ = 0;
    int slotSize_ = HalfHour;
    QTime rangeStart_{0, 0};
    QTime rangeEnd_{0, 0};
    QDateTime selectedTime_;
    QString toolTip_;
    QLabel* header_ = nullptr;

    mutable bool layoutDirty_ = true;
    mutable std::vector<Placement> placements_;

    Drag drag_ = Drag::None;
    bool dragging_ = false;
    bool suppressClick_ = false;
    Appointment* dragItem_ = nullptr;
    QPoint pressPos_;
    int dragStart_ = 0;  // provisional minutes of the shown day
    int dragEnd_ = 0;
};

}  // namespace dayview
