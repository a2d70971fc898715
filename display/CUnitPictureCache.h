#pragma once

#include "CLinkedList.h"
#include "CPlacedUnit.h"

#include <memory>
#include <string>

class CBitmapSurface;
class CGameCore;
class CObUnit;

// One picture per kind of unit (nationality and component) for the unit
// boxes of the hex information window, filled once when a game starts and
// looked up for every box drawn, so drawing never touches a file.
//
// A key is "<nation token>/<component>"; its bucket is the XOR of the
// little-endian 16-bit words of its first 256 bytes (zero-padded), modulo
// the bucket count. Keys of any length compare whole.
class CUnitPictureCache {
public:
    static constexpr int BUCKET_COUNT = 10240;
    static constexpr int HASHED_BYTES = 256;

    CUnitPictureCache();
    ~CUnitPictureCache();
    CUnitPictureCache(const CUnitPictureCache&) = delete;
    CUnitPictureCache& operator=(const CUnitPictureCache&) = delete;

    // The picture of the unit's kind; null when none is held.
    const CBitmapSurface* Find(const CObUnit* unit) const;
    // Loads the kind's picture, keyed on its first pixel, when the kind is
    // not held yet and a picture file exists.
    void Add(const CObUnit* unit);
    void Clear();
    // Add for the record of every unit of the game: the stacks and the
    // deception units of every hex (column by column), both sides' waiting
    // reinforcement groups, the scheduled reinforcements, the groups of every
    // option of every strategy decision, and the eliminated units.
    void Rebuild(const CGameCore& game);
    int GetPictureCount() const;

    static std::string MakeKey(const CObUnit& unit);
    static int GetBucket(const std::string& key);

private:
    struct CEntry {
        std::string key;
        CBitmapSurface* picture; // owned by the cache
    };
    using CBucket = CLinkedList<CEntry>;

    const CEntry* FindEntry(const std::string& key, int bucket) const;
    void AddUnits(const CStackList& units);

    std::unique_ptr<CBucket[]> m_buckets;
};
