/*
 * Splits a sound record's text once and then hands out the stored list, so later changes to
 * m_content do not show.
 */
#include "assets/AssetMappingBundleInfoHolder.h"

#include "engine/text/TextUtil.h"

const std::vector<std::string>& AnimationSound::ContentList() {
    if (!m_listMade) {
        m_contentList = engine::Split(m_content, ' ');
        m_listMade = true;
    }
    return m_contentList;
}
