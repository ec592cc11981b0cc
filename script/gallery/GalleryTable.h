// The scene gallery's pages: for every category, in item order, the
// persistent flag that unlocks each scene and the title the page shows.
// The scenes themselves are the catalogue's gallery roots of the category
// (GalleryRoots in script/registry), item for item.
#pragma once

#include <span>

namespace GTav
{

struct GalleryItem
{
    int flag; // the persistent flag that unlocks the item
    const char16_t* title; // at most 16 UTF-16 units
};

// The items of a category (1 to 15, 21 to 40) in item order; empty for any
// other category.
std::span<const GalleryItem> GalleryItems(int category);

} // namespace GTav
