/* The least an emscripten page does to show a picture: one square on its
   canvas, drawn from main, and the time it was drawn. The web benchmark
   times the program's start screen against it. */
#include <emscripten.h>

EM_JS(void, draw_square, (void), {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    context.fillStyle = '#6080ff';
    context.fillRect(35, 335, 40, 40);
    window.firstPicture = performance.now();
    requestAnimationFrame(() => setTimeout(() => { window.firstPicturePainted = performance.now(); }));
});

int main(void) {
    draw_square();
    return 0;
}
