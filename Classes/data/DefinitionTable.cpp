#include "data/DefinitionTable.h"

bool DefinitionFile::load() {
    const auto replaceContents = [this](const XmlElement& root) {
        unload();
        return read(root);
    };
    return XmlElement::parseFile(m_fileName, replaceContents) || failedToInit(m_label);
}
