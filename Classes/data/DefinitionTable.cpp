#include "data/DefinitionTable.h"

#include "yk/util/Utils.h"

bool DefinitionFile::load() {
    const auto text = Utils::getFileData(m_fileName);
    const auto replaceContents = [this](const XmlElement& root) {
        unload();
        return read(root);
    };
    return (text && XmlElement::parse(*text, replaceContents)) || failedToInit(m_label);
}
