#pragma once

#include <cairo.h>
#include <emf2svg.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

// The libraries that draw SVG documents and Windows metafiles, with the fonts, text shaping and
// X libraries they bring along, are loaded when the first drawing is read: a run of bitmaps starts
// without them. A library that cannot be loaded makes the drawing fail with a message naming it.
namespace plorvane::drawing_libraries {

struct TSvgFunctions {
  decltype(&::g_memory_input_stream_new_from_data) MemoryInputStreamNewFromData;
  decltype(&::g_object_unref) ObjectUnref;
  decltype(&::g_error_free) ErrorFree;
  decltype(&::rsvg_handle_new_from_stream_sync) HandleNewFromStreamSync;
  decltype(&::rsvg_handle_set_dpi) HandleSetDpi;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) HandleGetIntrinsicSizeInPixels;
  decltype(&::rsvg_handle_get_intrinsic_dimensions) HandleGetIntrinsicDimensions;
  decltype(&::rsvg_handle_render_document) HandleRenderDocument;
  decltype(&::cairo_image_surface_create) CairoImageSurfaceCreate;
  decltype(&::cairo_surface_status) CairoSurfaceStatus;
  decltype(&::cairo_surface_destroy) CairoSurfaceDestroy;
  decltype(&::cairo_surface_flush) CairoSurfaceFlush;
  decltype(&::cairo_create) CairoCreate;
  decltype(&::cairo_destroy) CairoDestroy;
  decltype(&::cairo_image_surface_get_data) CairoImageSurfaceGetData;
  decltype(&::cairo_image_surface_get_stride) CairoImageSurfaceGetStride;
};

struct TWindowsMetafileFunctions {
  decltype(&::wmf_api_create) ApiCreate;
  decltype(&::wmf_api_destroy) ApiDestroy;
  decltype(&::wmf_mem_open) MemOpen;
  decltype(&::wmf_mem_close) MemClose;
  decltype(&::wmf_scan) Scan;
  decltype(&::wmf_play) Play;
  decltype(&::wmf_stream_create) StreamCreate;
  decltype(&::wmf_stream_destroy) StreamDestroy;
  decltype(&::wmf_svg_function) SvgFunction;
};

struct TEnhancedMetafileFunctions {
  decltype(&::emf2svg) ToSvg;
};

// Each loads its library on the first call (once, also with several jobs); throws
// EInvalidGraphic when the library or one of its functions is missing.
const TSvgFunctions& SvgFunctions();
const TWindowsMetafileFunctions& WindowsMetafileFunctions();
const TEnhancedMetafileFunctions& EnhancedMetafileFunctions();

}  // namespace plorvane::drawing_libraries
