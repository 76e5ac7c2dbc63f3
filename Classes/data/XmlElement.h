#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

/// Logs that a table or record could not be read. Returns false, so that a reader can end with it.
bool failedToInit(const char* label);

/// One element of a definition file, as a schema reads it. Valid only during the call that hands it out.
///
/// A record class has `bool init(const XmlElement&)` and `static constexpr const char* kLabel`, which is logged for it
/// when `init` fails.
class XmlElement {
public:
    using Reader = std::function<bool(const XmlElement&)>;

    /// Hands the root element to `readRoot`. False if the text is no XML document or `readRoot` says so.
    static bool parse(const std::string& text, const Reader& readRoot);

    std::string_view name() const;
    /// The text between the tags.
    std::string text() const;
    std::optional<std::string_view> attribute(const char* name) const;

    // Each is false only if the attribute is missing. A number attribute that holds no number leaves its field alone.
    bool require(const char* name, int32_t& field) const;
    bool require(const char* name, int64_t& field) const;
    bool require(const char* name, float& field) const;
    bool require(const char* name, std::string& field) const;
    /// Only 1 means yes.
    bool require(const char* name, bool& field) const;
    /// Numbers between commas; a piece that holds none is 0.
    bool require(const char* name, std::vector<int32_t>& field) const;
    bool require(const char* name, std::vector<int64_t>& field) const;
    bool require(const char* name, std::vector<float>& field) const;

    /// An enumeration that the file gives by its number.
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool require(const char* name, Enum& field) const {
        auto number = static_cast<int32_t>(field);
        const bool isPresent = require(name, number);
        field = static_cast<Enum>(number);
        return isPresent;
    }

    /// Stores what `convert` makes of the attribute's text: a kind for its name, a text for its key.
    template <class Field>
    bool require(const char* name, Field& field, auto&& convert) const {
        std::string text;
        if (!require(name, text)) return false;
        field = convert(text);
        return true;
    }

    /// Like `require`, but always true.
    bool optional(const char* name, auto& field, auto&&... convert) const {
        require(name, field, convert...);
        return true;
    }

    /// Calls `read` for the children of that name (all children for null) in order, until it returns false.
    bool forEachChild(const char* name, const Reader& read) const;

    /// This element as a record, constructed from the given arguments; null, and logged, if it is incomplete.
    template <class Record>
    Ref<Record> toRecord(auto&&... arguments) const {
        Ref<Record> record = makeRef<Record>(arguments...);
        if (record->init(*this) || failedToInit(Record::kLabel)) return record;
        return nullptr;
    }

    /// Appends this element as a record, unless it is incomplete.
    template <class List>
    bool appendTo(List& records) const {
        using Record = std::remove_pointer_t<decltype(records.front().get())>;
        const Ref<Record> record = toRecord<Record>();
        if (record) records.push_back(record);
        return static_cast<bool>(record);
    }

    /// Appends a record for each child of that name, and stops at the first that is incomplete.
    bool children(const char* name, auto& records) const {
        return forEachChild(name, [&](const XmlElement& child) { return child.appendTo(records); });
    }

    /// Appends what `create` makes of each child of that name, and skips those of which it makes nothing.
    template <class Record>
    bool children(const char* name, std::vector<Ref<Record>>& records, auto&& create) const {
        return forEachChild(name, [&](const XmlElement& child) {
            if (Ref<Record> record = create(child)) records.push_back(std::move(record));
            return true;
        });
    }

private:
    explicit XmlElement(const TiXmlElement& element) : m_element(element) {}

    const TiXmlElement& m_element;
};
