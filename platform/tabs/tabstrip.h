#pragma once
// Tab strip: tabs numbered from 1, each with a caption and a tag text.
//
// A tab may own a page, shown while it is selected; tabs added without a page
// share one content widget (setSharedContent), which the owner refills
// for the selected tab.
//
// Selecting a tab, by the user or with setSelectedTab(), first runs
// beforeTabChange(newTab, &cancel) while selectedTab() is still the tab being
// left (only when the tab changes; cancel keeps it), then click(). A selection
// from code runs click() also for the tab already selected
// (platform/controlevents.h).

#include <QColor>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace tabs {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab at the end and returns its number.
    int addTab(const QString& caption, QWidget* page = nullptr);
    void removeTab(int tab);
    int tabCount() const;

    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    QString tabTag(int tab) const;
    void setTabTag(int tab, const QString& tag);
    QWidget* page(int tab) const;

    // The widget shown under every tab that has no page of its own.
    void setSharedContent(QWidget* content);
    QWidget* sharedContent() const { return shared_; }

    // 1 to tabCount(); 0 when the strip has no tab.
    int selectedTab() const { return selected_; }
    void setSelectedTab(int tab);
    QString selectedCaption() const { return tabCaption(selected_); }

    // Back colour of the strip and its pages.
    void setBackColor(const QColor& color);

    QTabBar* tabBar() const { return bar_; }

signals:
    void beforeTabChange(int newTab, bool* cancel);
    void click();

private:
    void userChose(int index);
    void showPageOf(int tab);

    QTabBar* bar_;
    QStackedWidget* stack_;
    QWidget* shared_ = nullptr;
    QWidget* empty_;
    QList<QWidget*> pages_;
    int selected_ = 0;
    bool quiet_ = false;
};

}  // namespace tabs
