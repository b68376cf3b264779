#pragma once
// The page's side of the web host: functions written in JavaScript
// (page_calls.js) that the host calls.

#include <cstdint>

extern "C" {

// Shows a frame of widthPx x heightPx RGBA pixels on the canvas, with the
// border colour 0xRRGGBB around it.
void page_draw(const std::uint8_t* rgba, int widthPx, int heightPx, std::uint32_t borderRgb);

// Hands control back to the page for at most this long; returns earlier
// when a key, a page action or a sound request comes in.
void page_wait(double milliseconds);

// The audio clock in seconds, and its sample rate; the rate is 0 until the
// player's first key or click has started the sound.
double page_audio_time();
int page_audio_rate();
// How far ahead of the audio clock samples are handed over: more while the
// tab is in the background, where the page's timers run late.
double page_audio_lead_seconds();
// Plays count 16-bit samples from the audio clock's time whenSeconds on.
void page_audio_play(const std::int16_t* samples, int count, double whenSeconds);

// A run has ended, with the status RunProgram gave (0 after the credits, 1
// when the bank could not be played): the last screen stays and the page
// offers a new run.
void page_run_ended(int status);

}
