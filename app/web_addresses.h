#pragma once

namespace plorvane {

// The maker's web site; the pages below are reached from the window.
inline constexpr const char* kMakerSite = "https://www.brackwaterlabs.com/";
// The product's own page, linked from the update page's failure texts.
inline constexpr const char* kProductPage = "https://www.brackwaterlabs.com/products/plorvane_pro/";
// The product-list page opened from the start page.
inline constexpr const char* kProductListAddress = "https://www.brackwaterlabs.com/index.php?id=products&fto=index";

}  // namespace plorvane
