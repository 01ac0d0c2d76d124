#pragma once
// Which of the shell's five tabs is selected, so any view can switch tabs, not
// only the tab bar.
// Starts at Today at every launch; not stored.

#include <QObject>

class Analytics;

class TabRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    // The tabs in bar order; the value is the index.
    enum Tab { Today, Recipes, Scan, Pantry, Profile, TabCount };
    Q_ENUM(Tab)

    explicit TabRouter(Analytics& analytics, QObject* parent = nullptr);

    [[nodiscard]] int index() const { return m_index; }
    // Selecting the selected tab changes nothing; any other index is selected,
    // reported as a tab view and notified. Callers pass a `Tab`.
    Q_INVOKABLE void switchTo(int index);

signals:
    void indexChanged();

private:
    Analytics& m_analytics;
    int m_index = 0;
};
