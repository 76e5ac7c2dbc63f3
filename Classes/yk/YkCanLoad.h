#pragma once

/// Something that is read from a file when needed: a definition table, an image, a sound.
class YkCanLoad {
public:
    virtual bool load() = 0;
    virtual void unload() = 0;

protected:
    ~YkCanLoad() = default;
};
