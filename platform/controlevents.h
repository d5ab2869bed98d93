#pragma once
// The control-event rule shared by every platform control.
//
// Forms load a record by writing values into their controls and rely on each
// control's Click/Change handling running for every such write, synchronously
// and to its end, before the next statement; and also when the written value
// equals the one already shown (the classic toolkit behaved that way, and load
// sequences depend on the order). So each control's setter that stands for a
// user action (setListIndex, setValue, setText, setSelectedTab, setSelected,
// setPressed ...) emits that control's click/change signal itself, exactly once
// per call, even when nothing changed. Forms never re-emit or hand-roll it.
//
// User actions emit the same signals once per real change (a click on the
// entry already selected still counts as a click in the lists).
//
// Inside a control, `ctl::Quiet` keeps the control's own reaction to Qt's
// signals from emitting a second time while a setter is running.

namespace ctl {

class Quiet {
public:
    explicit Quiet(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Quiet() { flag_ = old_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace ctl
