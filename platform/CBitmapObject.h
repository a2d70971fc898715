#pragma once

#include "CSurface.h"

#include <memory>

class CDrawContext;

// A bitmap that a drawing context can select. It may hold no image (a bitmap
// that could not be made); selecting such a bitmap fails.
class CBitmapObject {
public:
    CBitmapObject() = default;
    explicit CBitmapObject(std::unique_ptr<CSurface> image) : m_image(std::move(image)) {}

    // A colour bitmap, or a monochrome one when the context draws into one.
    static std::unique_ptr<CBitmapObject> CreateCompatible(const CDrawContext& context, int width, int height);
    static std::unique_ptr<CBitmapObject> CreateMonochrome(int width, int height);

    bool HasImage() const { return m_image != nullptr; }
    CSurface* GetImage() const { return m_image.get(); }
    int GetWidth() const { return m_image ? m_image->GetWidth() : 0; }
    int GetHeight() const { return m_image ? m_image->GetHeight() : 0; }

    void Attach(std::unique_ptr<CSurface> image) { m_image = std::move(image); }
    // Frees the image; the object stays, without one.
    void DeleteImage() { m_image.reset(); }

private:
    std::unique_ptr<CSurface> m_image;
};
