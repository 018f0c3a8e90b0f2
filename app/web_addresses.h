#pragma once

namespace plorvane {

// The maker's web site; the pages below are reached from the window.
inline constexpr const char* kMakerSite = "https://www.brackwaterlabs.com/";
// The product-list page opened from the start page.
inline constexpr const char* kProductListAddress = "https://www.brackwaterlabs.com/index.php?id=products&fto=index";

}  // namespace plorvane
