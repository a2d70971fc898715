/*
 * Wraps new surfaces in bitmap objects, in black and white or in colour.
 */
#include "CBitmapObject.h"

#include "CDrawContext.h"

std::unique_ptr<CBitmapObject> CBitmapObject::CreateCompatible(const CDrawContext& context, int width, int height)
{
    const CSurface* target = context.GetTarget();
    // A context without a target gives a colour bitmap.
    const bool monochrome = target && target->IsMonochrome();
    return std::make_unique<CBitmapObject>(CSurface::Create(width, height, monochrome));
}

std::unique_ptr<CBitmapObject> CBitmapObject::CreateMonochrome(int width, int height)
{
    return std::make_unique<CBitmapObject>(CSurface::Create(width, height, true));
}
