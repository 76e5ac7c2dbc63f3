/*
 * Fills a scroll from its XML element, resolving the description's resource name to text while
 * loading.
 */
#include "data/campaign/ScrollCache.h"

#include "data/text/StringResCache.h"

bool Scroll::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("image", m_image)
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName);
}
