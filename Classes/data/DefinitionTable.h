#pragma once

#include "data/XmlElement.h"
#include "yk/YkCanLoad.h"

#include <unordered_map>

/// A file of definitions. `load` finds it, parses it and logs a failure; a subclass says what its root holds.
class DefinitionFile : public YkCanLoad {
public:
    DefinitionFile(const DefinitionFile&) = delete;
    DefinitionFile& operator=(const DefinitionFile&) = delete;
    virtual ~DefinitionFile() = default;

    /// A file that is missing or is no XML leaves the contents alone; an incomplete one leaves what came before the
    /// gap.
    bool load() override;
    /// The same from a text in memory.
    bool loadText(const std::string& xml);

    const char* getFileName() const { return m_fileName; }

protected:
    DefinitionFile(const char* fileName, const char* label) : m_fileName(fileName), m_label(label) {}

    /// Called after `unload`.
    virtual bool read(const XmlElement& root) = 0;

private:
    const char* m_fileName;
    const char* m_label;
};

/// A definition file of which the process has one instance, empty until it is loaded.
template <class Table>
class DefinitionTable : public DefinitionFile {
public:
    static Table* getInstance() {
        static Table table;
        return &table;
    }

protected:
    using DefinitionFile::DefinitionFile;
};

/// Records in file order that can be looked up by their `getId()`. Of two with one id, the first is found.
template <class Record>
class RecordList {
public:
    void push_back(const Ref<Record>& record) {
        m_records.push_back(record);
        m_byId.emplace(static_cast<int64_t>(record->getId()), record.get());
    }
    void clear() { *this = {}; }

    Record* find(auto id) const {
        const auto found = m_byId.find(static_cast<int64_t>(id));
        return found == m_byId.end() ? nullptr : found->second;
    }
    const Ref<Record>& front() const { return m_records.front(); }
    const std::vector<Ref<Record>>& all() const { return m_records; }

private:
    std::vector<Ref<Record>> m_records;
    std::unordered_map<int64_t, Record*> m_byId;
};

/// The usual table: one kind of record with an id. One whose root has attributes as well overrides `read`.
template <class Table, class Record>
class RecordTable : public DefinitionTable<Table> {
public:
    void unload() override { m_records.clear(); }

protected:
    RecordTable(const char* fileName, const char* label, const char* recordElement)
        : DefinitionTable<Table>(fileName, label), m_recordElement(recordElement) {}

    bool read(const XmlElement& root) override { return root.children(m_recordElement, m_records); }

    Record* find(auto id) const { return m_records.find(id); }
    const std::vector<Ref<Record>>& records() const { return m_records.all(); }

private:
    const char* m_recordElement;
    RecordList<Record> m_records;
};
