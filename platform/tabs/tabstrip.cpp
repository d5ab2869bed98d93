/*
 * Puts a QTabBar above a QStackedWidget and turns the bar's 0-based indices into tab numbers from
 * 1, with selected_ as the selection the strip reports. pages_ runs parallel to the bar's tabs.
 * showPageOf shows the selected tab's page, or else the shared content, or else an empty
 * placeholder. Changes made from code run inside a ctl::Quiet scope on quiet_, and userChose
 * returns early while quiet_ is set, so only the user's clicks pass through it.
 */
#include "platform/tabs/tabstrip.h"

#include "platform/controlevents.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tabs {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)), stack_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    layout->addWidget(bar_);
    stack_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(stack_, 1);
    // Shown when a tab has no page and there is no shared content, so the stack never keeps
    // showing a removed page.
    empty_ = new QWidget(stack_);
    stack_->addWidget(empty_);
    connect(bar_, &QTabBar::currentChanged, this, &TabStrip::userChose);
}

int TabStrip::addTab(const QString& caption, QWidget* page) {
    // A null page is appended too, so that pages_[n - 1] always matches bar tab n.
    pages_.append(page);
    if (page) stack_->addWidget(page);
    {
        ctl::Quiet quiet(quiet_);
        bar_->addTab(caption);
    }
    // The first tab is selected with neither beforeTabChange nor click.
    if (selected_ == 0) {
        selected_ = 1;
        ctl::Quiet quiet(quiet_);
        bar_->setCurrentIndex(0);
    }
    showPageOf(selected_);
    return tabCount();
}

void TabStrip::removeTab(int tab) {
    if (tab < 1 || tab > tabCount()) return;
    {
        ctl::Quiet quiet(quiet_);
        bar_->removeTab(tab - 1);
    }
    if (QWidget* page = pages_.takeAt(tab - 1)) stack_->removeWidget(page);
    // The bar has already picked a new current tab; selected_ follows it without any signal
    // (removing the last tab gives 0).
    selected_ = tabCount() == 0 ? 0 : bar_->currentIndex() + 1;
    showPageOf(selected_);
}

int TabStrip::tabCount() const { return bar_->count(); }

QString TabStrip::tabCaption(int tab) const { return tab >= 1 && tab <= tabCount() ? bar_->tabText(tab - 1) : QString(); }

void TabStrip::setTabCaption(int tab, const QString& caption) {
    if (tab >= 1 && tab <= tabCount()) bar_->setTabText(tab - 1, caption);
}

QString TabStrip::tabTag(int tab) const {
    return tab >= 1 && tab <= tabCount() ? bar_->tabData(tab - 1).toString() : QString();
}

void TabStrip::setTabTag(int tab, const QString& tag) {
    if (tab >= 1 && tab <= tabCount()) bar_->setTabData(tab - 1, tag);
}

QWidget* TabStrip::page(int tab) const { return tab >= 1 && tab <= tabCount() ? pages_[tab - 1] : nullptr; }

void TabStrip::setSharedContent(QWidget* content) {
    if (shared_) stack_->removeWidget(shared_);
    shared_ = content;
    if (shared_) stack_->addWidget(shared_);
    showPageOf(selected_);
}

void TabStrip::showPageOf(int tab) {
    QWidget* page = this->page(tab);
    if (!page) page = shared_ ? shared_ : empty_;
    stack_->setCurrentWidget(page);
}

void TabStrip::setSelectedTab(int tab) {
    if (tab < 1 || tab > tabCount()) return;
    if (tab != selected_) {
        bool cancel = false;
        emit beforeTabChange(tab, &cancel);
        if (cancel) return;
        selected_ = tab;
        ctl::Quiet quiet(quiet_);
        bar_->setCurrentIndex(tab - 1);
    }
    showPageOf(selected_);
    emit click();
}

void TabStrip::userChose(int index) {
    // The bar reports -1 once it has no tabs left.
    if (quiet_ || index < 0 || index + 1 == selected_) return;
    bool cancel = false;
    emit beforeTabChange(index + 1, &cancel);
    // The bar already shows the user's choice, so it is put back on the tab being kept.
    if (cancel) {
        ctl::Quiet quiet(quiet_);
        bar_->setCurrentIndex(selected_ - 1);
        return;
    }
    selected_ = index + 1;
    showPageOf(selected_);
    emit click();
}

void TabStrip::setBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    stack_->setAutoFillBackground(true);
}

}  // namespace tabs
