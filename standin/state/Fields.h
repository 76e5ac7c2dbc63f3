#pragma once
/// Names the members of a struct that go into the state file, which spares every other file the JSON library.
///
/// A member may be a number, bool, enum or string, another such struct, or a vector, map or optional of those. A member
/// that the file lacks keeps its default, so adding one does not spoil a saved game.

#define SAVED_FIELDS(...)                                                                                              \
    template <class Visitor>                                                                                           \
    void fields(Visitor&& visit) {                                                                                     \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }
