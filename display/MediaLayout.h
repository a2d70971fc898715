#pragma once

// Every sound and video file the game plays: names, counts and the one sound
// format. The media generator writes to this table, the sound catalogue
// counts by it and the frame opens by it, so none can drift from the others.
//
// Numbered names are printf formats: "%d" for the weapon class where there
// is one, then the file's number.

#include <cstdio>
#include <string>

namespace media {

// The default of all three media folders (sounds, background, videos).
constexpr const char* MEDIA_FOLDER = "Media";

// ---------------------------------------------------------------------------
// Numbered sounds, counted by the catalogue (files 0 .. count - 1)

constexpr int WEAPON_CLASS_COUNT = 24;
constexpr const char* WEAPON_SOUND = "%dWeapon%d.wav";
// Impacts share the count of their class's weapon sounds.
constexpr const char* EXPLOSION_SOUND = "%dExplosion%d.wav";
constexpr const char* ASSAULT_SOUND = "Assault%d.wav";
constexpr const char* MINE_SOUND = "Mine%d.wav";
constexpr const char* BACKGROUND_SOUND = "Backg%d.wav"; // in the background folder

// A numbered file's name: the format filled in with the number, or with the
// weapon class and the number.
inline std::string NumberedName(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
inline std::string NumberedName(const char* format, int weaponClass, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, weaponClass, number);
    return name;
}

// How many of each numbered kind the generator writes.
constexpr int WEAPON_SOUNDS_PER_CLASS = 2;
constexpr int ASSAULT_SOUNDS = 2;
constexpr int MINE_SOUNDS = 2;
constexpr int BACKGROUND_SOUNDS = 3;

// ---------------------------------------------------------------------------
// Named sounds in the sounds folder

constexpr const char* MINE_FALLBACK_SOUND = "Mine.wav"; // when no numbered mine sound exists
constexpr const char* BOMB_SOUND = "Bomb.wav";
constexpr const char* CARPET_BOMB_SOUND = "Carpet.wav";
constexpr const char* SAM_SOUND = "SAM.wav";
constexpr const char* INTERCEPTION_SOUND = "Interception.wav";
constexpr const char* FIGHTER_SOUND = "Fighter.wav";
constexpr const char* JET_FIGHTER_SOUND = "JetFighter.wav";
constexpr const char* BOMBER_SOUND = "Bomber.wav";
constexpr const char* JET_BOMBER_SOUND = "JetBomber.wav";
constexpr const char* AIR_RECON_SOUND = "AirRecon.wav";
constexpr const char* JET_AIR_RECON_SOUND = "JetAirRecon.wav";
constexpr const char* AIRBORNE_SOUND = "Airborne.wav";
constexpr const char* GLIDER_SOUND = "Glider.wav";
constexpr const char* AMPHIBIOUS_SOUND = "Amphibious.wav";
constexpr const char* HELICOPTER_SOUND = "Helicopter.wav";
constexpr const char* SIDE0_VICTORY_SOUND = "avictory.wav";
constexpr const char* SIDE1_VICTORY_SOUND = "xvictory.wav";
constexpr const char* DRAW_SOUND = "nvictory.wav";
// Played with the cover picture; its path is fixed, whatever the folders.
constexpr const char* COVER_SOUND = "cover.wav";
constexpr const char* COVER_SOUND_PATH = "Media/cover.wav";

// ---------------------------------------------------------------------------
// Videos in the videos folder

constexpr const char* INTRO_VIDEO = "intro.avi";
constexpr const char* NUCLEAR_VIDEO = "nuclear.avi";
constexpr const char* NUCLEAR_VIDEO_PATH = "Media/nuclear.avi"; // tried first

// ---------------------------------------------------------------------------
// Format of every generated sound: PCM, 16 bits, stereo, 22050 Hz.

constexpr int SOUND_RATE = 22050;
constexpr int SOUND_BITS = 16;
constexpr int SOUND_CHANNELS = 2;

// Format of the generated videos: Motion-JPEG frames, no sound.
constexpr int VIDEO_WIDTH = 640;
constexpr int VIDEO_HEIGHT = 480;
constexpr int VIDEO_FRAMES_PER_SECOND = 15;

} // namespace media
