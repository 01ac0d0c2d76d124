/*
 * Stores the new index before reporting and signalling, so a slot on indexChanged() already reads
 * the new tab.
 */
#include "tabrouter.h"

#include "services/analytics.h"

TabRouter::TabRouter(Analytics& analytics, QObject* parent) : QObject(parent), m_analytics(analytics) {}

void TabRouter::switchTo(int index) {
    if (index == m_index || index < 0 || index >= TabCount)
        return;
    m_index = index;
    m_analytics.tabView(QString::fromLatin1(tabs[size_t(index)].analyticsName));
    emit indexChanged();
}
