/*
 * Copies a row of pixels except those in the key colour, using the widest vector instructions the
 * processor offers. The entry function reduces the key to its colour bits once, then hands the
 * whole row to the AVX-512 or AVX2 loop, or works through it in fours with SSE2 and leaves the
 * rest to the plain loop. The paths leave the same pixels in the destination, so a change to the
 * key test must be made in each of them. A count of zero or less copies nothing.
 */
#include "KeyedRowCopy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KEYED_ROW_COPY_WIDE 1
#endif

namespace {
// Only the comparison is masked; a copied pixel keeps its bits outside the colour.
void CopyKeyedPixels(Pixel* dest, const Pixel* source, int count, Pixel keyBits)
{
    for (int i = 0; i < count; ++i) {
        if ((source[i] & kPixelColourBits) != keyBits)
            dest[i] = source[i];
    }
}

#if defined(KEYED_ROW_COPY_WIDE)
// Eight pixels at a time: the pixels that are not the key are stored
// through a mask, so the destination is never read. The last group of a
// row is masked to the pixels left.
__attribute__((target("avx2"))) void CopyKeyedRowAvx2(Pixel* dest, const Pixel* source, int count, Pixel keyBits)
{
    const __m256i keys = _mm256_set1_epi32(static_cast<int>(keyBits));
    const __m256i colourBits = _mm256_set1_epi32(static_cast<int>(kPixelColourBits));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int i = 0; i < count; i += 8) {
        // With 11 pixels the second group has 3 left, and 3 is greater than lanes 0, 1 and 2 only.
        // Lanes outside the row are neither read nor written, so the row may end right at the end
        // of its memory.
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes);
        const __m256i from = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + i), inRow);
        const __m256i isKey = _mm256_cmpeq_epi32(_mm256_and_si256(from, colourBits), keys);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dest + i), _mm256_andnot_si256(isKey, inRow), from);
    }
}

// The same sixteen pixels at a time, the masks in mask registers.
__attribute__((target("avx512f"))) void CopyKeyedRowAvx512(Pixel* dest, const Pixel* source, int count,
                                                            Pixel keyBits)
{
    const __m512i keys = _mm512_set1_epi32(static_cast<int>(keyBits));
    const __m512i colourBits = _mm512_set1_epi32(static_cast<int>(kPixelColourBits));
    for (int i = 0; i < count; i += 16) {
        const int left = count - i;
        // The full group is a case of its own because shifting a 32-bit one by 32 or more is
        // undefined. With 5 pixels left the mask is 0x1F.
        const __mmask16 inRow = left >= 16 ? __mmask16(0xFFFF) : static_cast<__mmask16>((1u << left) - 1);
        const __m512i from = _mm512_maskz_loadu_epi32(inRow, source + i);
        const __mmask16 kept = _mm512_mask_cmpneq_epi32_mask(inRow, _mm512_and_si512(from, colourBits), keys);
        _mm512_mask_storeu_epi32(dest + i, kept, from);
    }
}

// These three are initialised in the order written, so the processor is queried before the flags
// are set. A copy made before that finds both flags false and takes the narrower path below.
const bool g_cpuRead = (__builtin_cpu_init(), true);
const bool g_hasAvx2 = g_cpuRead && __builtin_cpu_supports("avx2");
const bool g_hasAvx512 = g_cpuRead && __builtin_cpu_supports("avx512f");
#endif
}

void CopyKeyedRow(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    const Pixel keyBits = key & kPixelColourBits;
#if defined(KEYED_ROW_COPY_WIDE)
    if (g_hasAvx512) {
        CopyKeyedRowAvx512(dest, source, count, keyBits);
        return;
    }
    if (g_hasAvx2) {
        CopyKeyedRowAvx2(dest, source, count, keyBits);
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; the destination is read only for a group
    // holding both kinds of pixel.
    const __m128i keys = _mm_set1_epi32(static_cast<int>(keyBits));
    const __m128i colourBits = _mm_set1_epi32(static_cast<int>(kPixelColourBits));
    for (; i + 4 <= count; i += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(from, colourBits), keys);
        const int keyLanes = _mm_movemask_ps(_mm_castsi128_ps(isKey));
        // One bit per pixel: 0xF means all four are the key and nothing is stored, 0 means the
        // group is stored as loaded.
        if (keyLanes == 0xF)
            continue;
        __m128i kept = from;
        if (keyLanes != 0) {
            const __m128i onto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
            // Key lanes take the destination's own pixels, which are then written back unchanged.
            kept = _mm_or_si128(_mm_and_si128(isKey, onto), _mm_andnot_si128(isKey, from));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), kept);
    }
#endif
    // Takes the pixels left over, 2 of a row of 10, or the whole row without SSE2.
    CopyKeyedPixels(dest + i, source + i, count - i, keyBits);
}
