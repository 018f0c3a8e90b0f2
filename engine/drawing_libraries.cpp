/*
 * Opens each drawing library with dlopen on first use and fills its table of function pointers
 * with dlsym. A TLibrary keeps its handle and the first failure text, from the open or from any
 * lookup. Every lookup still runs and leaves missing entries null, and each accessor calls Check
 * on every call, so a missing piece throws EInvalidGraphic each time.
 */
#include "engine/drawing_libraries.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <string>

#include "engine/errors.h"

namespace plorvane::drawing_libraries {

namespace {

// A library opened once, or the reason it could not be.
class TLibrary {
 public:
  TLibrary(const char* soname, const char* kind) : FSoname(soname), FKind(kind) {
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here with a dlerror
    // reason instead of at a later call; RTLD_LOCAL keeps the library's symbols out of the global
    // namespace.
    FHandle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (FHandle == nullptr) FProblem = Reason();
  }

  // The function `name` of the library or of the libraries it loaded.
  template <class TFunction>
  void Find(TFunction& function, const char* name) {
    function = nullptr;
    if (FHandle == nullptr) return;
    ::dlerror();
    // The dlerror call just before clears any stale error, so Reason reports this lookup alone.
    // Lookups on the handle also search the libraries it depends on, which is how the g_ and
    // cairo_ functions are found through librsvg.
    function = reinterpret_cast<TFunction>(::dlsym(FHandle, name));
    // Only the first failure is kept, so the message names the earliest missing piece.
    if (function == nullptr && FProblem.empty()) FProblem = Reason();
  }

  // Throws when the library or a function was missing.
  void Check() const {
    if (!FProblem.empty()) {
      throw EInvalidGraphic("{} cannot be read: {} cannot be loaded ({})", FKind, FSoname, FProblem);
    }
  }

 private:
  static std::string Reason() {
    const char* text = ::dlerror();
    // dlerror can be null when dlsym returned null without recording an error.
    return text != nullptr ? text : "unknown reason";
  }

  const char* FSoname;
  const char* FKind;
  void* FHandle = nullptr;
  std::string FProblem;
};

}  // namespace

const TSvgFunctions& SvgFunctions() {
  static TLibrary library("librsvg-2.so.2", "SVG drawings");
  // Function-local statics are initialized once even when several threads call at the same time,
  // so the library is opened and searched only on the first call.
  static const TSvgFunctions functions = [] {
    TSvgFunctions f{};
    library.Find(f.MemoryInputStreamNewFromData, "g_memory_input_stream_new_from_data");
    library.Find(f.ObjectUnref, "g_object_unref");
    library.Find(f.ErrorFree, "g_error_free");
    library.Find(f.HandleNewFromStreamSync, "rsvg_handle_new_from_stream_sync");
    library.Find(f.HandleSetDpi, "rsvg_handle_set_dpi");
    library.Find(f.HandleGetIntrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    library.Find(f.HandleGetIntrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    library.Find(f.HandleRenderDocument, "rsvg_handle_render_document");
    library.Find(f.CairoImageSurfaceCreate, "cairo_image_surface_create");
    library.Find(f.CairoSurfaceStatus, "cairo_surface_status");
    library.Find(f.CairoSurfaceDestroy, "cairo_surface_destroy");
    library.Find(f.CairoSurfaceFlush, "cairo_surface_flush");
    library.Find(f.CairoCreate, "cairo_create");
    library.Find(f.CairoDestroy, "cairo_destroy");
    library.Find(f.CairoImageSurfaceGetData, "cairo_image_surface_get_data");
    library.Find(f.CairoImageSurfaceGetStride, "cairo_image_surface_get_stride");
    return f;
  }();
  library.Check();
  return functions;
}

const TWindowsMetafileFunctions& WindowsMetafileFunctions() {
  static TLibrary library("libwmf-0.2.so.7", "Windows metafiles");
  static const TWindowsMetafileFunctions functions = [] {
    TWindowsMetafileFunctions f{};
    library.Find(f.ApiCreate, "wmf_api_create");
    library.Find(f.ApiDestroy, "wmf_api_destroy");
    library.Find(f.MemOpen, "wmf_mem_open");
    library.Find(f.MemClose, "wmf_mem_close");
    library.Find(f.Scan, "wmf_scan");
    library.Find(f.Play, "wmf_play");
    library.Find(f.StreamCreate, "wmf_stream_create");
    library.Find(f.StreamDestroy, "wmf_stream_destroy");
    library.Find(f.SvgFunction, "wmf_svg_function");
    return f;
  }();
  library.Check();
  return functions;
}

const TEnhancedMetafileFunctions& EnhancedMetafileFunctions() {
  static TLibrary library("libemf2svg.so.1", "Enhanced metafiles");
  static const TEnhancedMetafileFunctions functions = [] {
    TEnhancedMetafileFunctions f{};
    library.Find(f.ToSvg, "emf2svg");
    return f;
  }();
  library.Check();
  return functions;
}

}  // namespace plorvane::drawing_libraries
