/*
 * Reads definitions from a file or a string, dropping the old contents only when the parser hands
 * over a root element.
 */
#include "data/DefinitionTable.h"

#include "yk/util/Utils.h"

bool DefinitionFile::load() {
    const auto text = Utils::getFileData(m_fileName);
    return text ? loadText(*text) : failedToInit(m_label);
}

bool DefinitionFile::loadText(const std::string& xml) {
    const auto replaceContents = [this](const XmlElement& root) {
        unload();
        return read(root);
    };
    return XmlElement::parse(xml, replaceContents) || failedToInit(m_label);
}
