#pragma once
// Which of the shell's tabs is selected, so any view can switch tabs, not only
// the tab bar; and the tab table, the one place a tab is described.
// Starts at Today at every launch; not stored.

#include <QObject>

#include <array>

class Analytics;

class TabRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    // The tabs in bar order; the value is the index. Each has its row in
    // `tabs`, in the same order (the build checks it).
    enum Tab { Today, Recipes, Scan, Pantry, Profile, TabCount };
    Q_ENUM(Tab)

    // One tab: the bar's label (also what a screen reader says) and icon, the
    // name its views are reported under, and the address of the page it shows.
    struct Entry {
        Tab tab;
        const char* label;
        const char* icon;
        const char* analyticsName;
        const char* page;
    };
    // The shell, the tab bar and the tab views' reports all read this table.
    static constexpr std::array<Entry, TabCount> tabs{{
        {Today, "Today", "assets/icons/today.svg", "today", "qrc:/Larderly/screens/today/TodayScreen.qml"},
        {Recipes, "Recipes", "assets/icons/recipes.svg", "recipes", "qrc:/Larderly/screens/recipes/RecipesScreen.qml"},
        {Scan, "Scan", "assets/icons/scan.svg", "scan", "qrc:/Larderly/screens/scan/ScanScreen.qml"},
        {Pantry, "Pantry", "assets/icons/pantry.svg", "pantry", "qrc:/Larderly/screens/pantry/PantryScreen.qml"},
        {Profile, "Profile", "assets/icons/profile.svg", "profile", "qrc:/Larderly/screens/profile/ProfileScreen.qml"},
    }};

    explicit TabRouter(Analytics& analytics, QObject* parent = nullptr);

    [[nodiscard]] int index() const { return m_index; }
    // Selecting the selected tab, or an index outside the table, changes
    // nothing; any other tab is selected, reported as a tab view and notified.
    // Callers pass a `Tab`.
    Q_INVOKABLE void switchTo(int index);

signals:
    void indexChanged();

private:
    Analytics& m_analytics;
    int m_index = Today;
};

// A tab added to the enum without its row (or a row out of order) stops the build.
static_assert(
    [] {
        for (int i = 0; i < TabRouter::TabCount; ++i)
            if (TabRouter::tabs[i].tab != i || !TabRouter::tabs[i].label)
                return false;
        return true;
    }(),
    "every TabRouter::Tab has its row in TabRouter::tabs, in the enum's order");
