/*
 * Keeps one picture per nationality and component in a hash table of linked lists. Add and Find
 * build the same key, take its bucket and compare whole keys there, so units of one kind share a
 * picture. Rebuild empties the table and passes the game's unit lists through Add. The cache owns
 * the surfaces through raw pointers, so a pointer from Find is good only until the next Clear or
 * Rebuild.
 */
#include "CUnitPictureCache.h"

#include "CBitmapSurface.h"
#include "CGameCore.h"
#include "CObUnit.h"
#include "UnitPictureFile.h"

CUnitPictureCache::CUnitPictureCache() : m_buckets(std::make_unique<CBucket[]>(BUCKET_COUNT)) {}

CUnitPictureCache::~CUnitPictureCache()
{
    Clear();
}

std::string CUnitPictureCache::MakeKey(const CObUnit& unit)
{
    return std::string(GetNationalityToken(unit.m_nationality)) + "/" + unit.m_component.GetText();
}

int CUnitPictureCache::GetBucket(const std::string& key)
{
    unsigned hash = 0;
    for (int i = 0; i < HASHED_BYTES; i += 2) {
        // Bytes past the end of the key read as 0, and the unsigned char keeps those above 127
        // from turning negative. For the key "A/" the only non-zero word is 65 + 47 * 256 = 12097,
        // which gives bucket 1857.
        const auto byte = [&key](int at) {
            return at < static_cast<int>(key.size()) ? static_cast<unsigned char>(key[at]) : 0u;
        };
        hash ^= byte(i) | (byte(i + 1) << 8);
    }
    return static_cast<int>(hash % BUCKET_COUNT);
}

const CUnitPictureCache::CEntry* CUnitPictureCache::FindEntry(const std::string& key, int bucket) const
{
    // Different keys can share a bucket; swapping two 16-bit words, for example, leaves the XOR
    // unchanged. Only the full comparison decides.
    for (const CEntry& entry : m_buckets[bucket])
        if (entry.key == key)
            return &entry;
    return nullptr;
}

const CBitmapSurface* CUnitPictureCache::Find(const CObUnit* unit) const
{
    if (!unit)
        return nullptr;
    const std::string key = MakeKey(*unit);
    const CEntry* entry = FindEntry(key, GetBucket(key));
    return entry ? entry->picture : nullptr;
}

void CUnitPictureCache::Add(const CObUnit* unit)
{
    if (!unit)
        return;
    const std::string key = MakeKey(*unit);
    const int bucket = GetBucket(key);
    // Keeps keys unique, and makes a further unit of a held kind cost a lookup instead of a file
    // load.
    if (FindEntry(key, bucket))
        return;
    const std::string file = FindUnitPictureFile(unit->m_nationality, unit->m_component.GetText());
    // Nothing is recorded for a kind without a file, so Find gives null for it and a later Add
    // searches again.
    if (file.empty())
        return;
    auto picture = std::make_unique<CBitmapSurface>(file.c_str());
    picture->SetColourKeyFromFirstPixel();
    // Ownership passes to the list entry here, and Clear is what deletes the surface.
    m_buckets[bucket].Append({key, picture.release()});
}

void CUnitPictureCache::Clear()
{
    for (int i = 0; i < BUCKET_COUNT; ++i) {
        // The entries hold plain pointers, so the surfaces must be deleted before the list forgets
        // them.
        for (const CEntry& entry : m_buckets[i])
            delete entry.picture;
        m_buckets[i].Clear();
    }
}

int CUnitPictureCache::GetPictureCount() const
{
    int count = 0;
    for (int i = 0; i < BUCKET_COUNT; ++i)
        count += m_buckets[i].GetCount();
    return count;
}

void CUnitPictureCache::AddUnits(const CStackList& units)
{
    for (const CPlacedUnit& unit : units)
        Add(unit.m_unit);
}

void CUnitPictureCache::Rebuild(const CGameCore& game)
{
    // Drops the pictures of the former game first; otherwise Add would keep them as kinds already
    // held.
    Clear();
    const int width = game.m_map.GetWidth();
    const int height = game.m_map.GetHeight();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            AddUnits(game.GetStackAt(x, y));
            AddUnits(game.m_deceptionUnits.At(x, y));
        }
    }
    // Units not yet on the map are included, so their pictures are ready when they arrive. Kinds
    // met again cost nothing more than a lookup.
    for (const CReinforcementGroupList& groups : game.m_availableReinforcements)
        for (const CReinforcementGroup& group : groups)
            AddUnits(group.m_units);
    for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements)
        AddUnits(scheduled.m_group.m_units);
    for (const CStrategyDecision& decision : game.m_strategyDecisions)
        for (const CStrategyOption& option : decision.m_options)
            for (const CScheduledReinforcement& scheduled : option.m_groups)
                AddUnits(scheduled.m_group.m_units);
    AddUnits(game.m_eliminatedUnits);
}
