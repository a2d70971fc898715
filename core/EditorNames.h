#pragma once

// The editor's longer names; "Unknown" (or "?" and "" for abilities) outside
// the tables.
const char* GetEchelonFullName(int echelon);
const char* GetUnitTypeFullName(int type);
// By bit index 0..10 of the ability bits.
const char* GetAbilityShortName(int bit);
const char* GetAbilityDescription(int bit);
