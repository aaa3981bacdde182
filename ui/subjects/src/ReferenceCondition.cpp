/*
 * Puts a search condition into its starting state; the constructor delegates to clear(), so fresh
 * and reset objects hold equal values.
 */
#include <tarrow/ReferenceCondition.h>

ReferenceCondition::ReferenceCondition() { clear(); }

void ReferenceCondition::clear() {
    m_saved = 0;
    m_stringCheckedItems.clear();
    m_stringSearch = 1;
    m_searchText.clear();
    m_targetKind = 3;
    m_fileNameCheckedItems.clear();
    m_inspectedTarget = 0;
    m_inspectedChecked = 1;
    m_redPenTarget = 0;
    m_redPenSet = 1;
    m_tagTarget = 0;
    m_tagSet = 1;
}
