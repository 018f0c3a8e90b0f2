/* A stand-in for the enhanced metafile library that fails on purpose, for the tests of the
   drawing process. Byte 58 of the metafile (a reserved header field that the reader does not
   check) says what it does: 1 crashes, 2 spins forever, 3 sleeps forever; anything else gives a
   drawing of one blue square. */
#include <emf2svg.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

const char* failing_emf2svg_name(void);

/* Referenced by the test so that the test program loads this library before the real one. */
const char* failing_emf2svg_name(void) { return "failing enhanced metafile library"; }

int emf2svg(char* contents, size_t length, char** out, size_t* outLength, generatorOptions* options) {
  const int action = length > 58 ? contents[58] : 0;
  /* A fault as a wild pointer gives it (raised, so that no sanitizer catches the store first). */
  if (action == 1) raise(SIGSEGV);
  if (action == 2) {
    volatile unsigned long spins = 0;
    for (;;) ++spins;
  }
  if (action == 3) {
    for (;;) {
      const struct timespec hour = {3600, 0};
      nanosleep(&hour, NULL);
    }
  }
  char* svg = malloc(400);
  if (svg == NULL) return 0;
  snprintf(svg, 400,
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 10 10\">"
           "<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>",
           options->imgWidth, options->imgHeight);
  *out = svg;
  *outLength = strlen(svg);
  return 1;
}
