#pragma once

#include <cstdint>

// Two forms of colour. A ColourRef is what drawing calls take: 0x00BBGGRR,
// red in the low byte. A pixel is what a surface stores: 0xFFRRGGBB, whose
// top byte carries nothing; only the low 24 bits are compared.
using ColourRef = std::uint32_t;
using Pixel = std::uint32_t;

constexpr Pixel kPixelColourBits = 0x00FFFFFF;
constexpr Pixel kOpaque = 0xFF000000;

constexpr ColourRef MakeColour(int red, int green, int blue)
{
    return static_cast<ColourRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColourRef colour) { return colour & 0xFF; }
constexpr int GreenOf(ColourRef colour) { return (colour >> 8) & 0xFF; }
constexpr int BlueOf(ColourRef colour) { return (colour >> 16) & 0xFF; }

constexpr Pixel PixelOf(ColourRef colour)
{
    return kOpaque | (static_cast<Pixel>(RedOf(colour)) << 16) | (static_cast<Pixel>(GreenOf(colour)) << 8) |
           static_cast<Pixel>(BlueOf(colour));
}
constexpr ColourRef ColourOf(Pixel pixel)
{
    return MakeColour((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

constexpr Pixel kBlackPixel = kOpaque;
constexpr Pixel kWhitePixel = 0xFFFFFFFF;
