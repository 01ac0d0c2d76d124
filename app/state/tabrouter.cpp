#include "tabrouter.h"

#include "services/analytics.h"

TabRouter::TabRouter(Analytics& analytics, QObject* parent) : QObject(parent), m_analytics(analytics) {}

void TabRouter::switchTo(int index) {
    if (index == m_index)
        return;
    m_index = index;
    m_analytics.tabView(index);
    emit indexChanged();
}
