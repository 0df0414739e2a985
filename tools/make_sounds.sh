#!/usr/bin/env bash
# Regenerates every sound of the game into assets/sounds/ with sox and espeak-ng, then the
# browser's MP3 beside each WAV (tools/make_web_sounds.sh, with lame).
#
#   bash tools/make_sounds.sh
#
# The sound files are committed, so building the game needs none of the tools. Every clip is mono,
# 16-bit PCM at 22050 Hz: the sounds are short and soft, and nothing above ~7 kHz is wanted for
# small children's ears, so a higher rate would only make the files bigger. Effects and voices
# peak at -3 dBFS (pure tones a little lower, see finish), the background music at -14 dBFS so
# that it stays behind everything else.
#
# sox runs with -R (repeatable), so its noise and dither come out the same on every run and the
# files only change in git when this script does.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$HERE/../assets/sounds"
SR=22050
WORK_SR=44100   # sox's pluck needs 44.1 kHz or more; clips are made at this rate, then halved
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

# ---------------------------------------------------------------------------------------------
# Building blocks

# gen NAME [CHANNELS] -- EFFECTS...: a synthesised working file in 32-bit float. The rate goes
# before -n so that lengths given in samples mean the working rate.
gen() {
    local name="$1" channels=1
    shift
    if [[ "$1" != "--" ]]; then channels="$1"; shift; fi
    shift
    sox -R -r "$WORK_SR" -c "$channels" -n -b 32 -e floating-point "$TMP/$name.wav" "$@" gain -6
}

# mix OUT IN... : working files summed (sox -m scales each input by 1/n; we normalise later).
mix() {
    local out="$1"
    shift
    local args=()
    for f in "$@"; do args+=("$TMP/$f.wav"); done
    sox -R -m "${args[@]}" -b 32 -e floating-point "$TMP/$out.wav"
}

# cat_files OUT IN... : working files one after the other.
cat_files() {
    local out="$1"
    shift
    local args=()
    for f in "$@"; do args+=("$TMP/$f.wav"); done
    sox -R "${args[@]}" -b 32 -e floating-point "$TMP/$out.wav"
}

# apply NAME EFFECTS... : run effects on a working file in place, with headroom for filters and
# reverb (every clip is normalised at the end, so only the ratio between parts matters).
apply() {
    local name="$1"
    shift
    sox -R "$TMP/$name.wav" -b 32 -e floating-point "$TMP/$name.fx.wav" gain -6 "$@"
    mv "$TMP/$name.fx.wav" "$TMP/$name.wav"
}

# finish NAME FILE [PEAK_DB]: the committed clip. Leave headroom for the filters, soften the
# top end, take away any DC, and normalise the peak. A pure tone at that peak sounds much
# louder than a noisy or decaying sound, so a clip whose RMS level ends up above MAX_RMS_DB is
# turned down until it sits there: every clip then feels about as loud as the others.
MAX_RMS_DB=-14
finish() {
    local name="$1" file="$2" peak="${3:--3}" rms
    sox -R "$TMP/$name.wav" -b 32 -e floating-point -c 1 "$TMP/final.wav" \
        gain -6 highpass 40 lowpass 7000 rate "$SR" gain -n "$peak"
    rms=$(sox "$TMP/final.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')
    local cut
    cut=$(awk -v r="$rms" -v m="$MAX_RMS_DB" 'BEGIN { printf "%.2f", (r > m) ? m - r : 0 }')
    sox -R "$TMP/final.wav" -b 16 -e signed-integer "$OUT/$file" vol "${cut}dB"
}

# A short percussive tone: tone NAME LENGTH TYPE FREQ [EXTRA EFFECTS...]
tone() {
    local name="$1" len="$2" type="$3" freq="$4"
    shift 4
    gen "$name" -- synth "$len" "$type" "$freq" fade q 0.004 "$len" "$len" "$@"
}

# A chord or arpeggio of plucked notes, each entering after the previous one by STEP seconds:
# arpeggio NAME LENGTH STEP NOTE...
arpeggio() {
    local name="$1" len="$2" step="$3"
    shift 3
    local specs=() delays=() i=0
    for note in "$@"; do
        specs+=(pluck "$note")
        delays+=("$(awk -v i="$i" -v s="$step" 'BEGIN { printf "%.3f", i * s }')")
        i=$((i + 1))
    done
    gen "$name" "$#" -- synth "$len" "${specs[@]}" delay "${delays[@]}" remix - \
        fade 0.003 "$len" 0.08
}

# A bell: a sine with two quieter partials, decaying. bell NAME LENGTH NOTE
bell() {
    local name="$1" len="$2" note="$3"
    gen "$name" 3 -- synth "$len" sine "$note" sine "%$(( $(semitones "$note") + 12 ))" \
        sine "%$(( $(semitones "$note") + 19 ))" remix 1v0.7,2v0.2,3v0.1 \
        fade l 0.002 "$len" "$len"
}

# Semitones from A4 for a note name such as C5 or F#4 (sox writes partials as %n).
semitones() {
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        name = substr(n, 1, length(n) - 1); oct = substr(n, length(n))
        for (i = 1; i <= 12; i++) if (names[i] == name) idx = i - 1
        print (oct - 4) * 12 + idx - 9
    }'
}

# ---------------------------------------------------------------------------------------------
# The effect array (click_00 ... click_16). Index 2 is the button, 12 the receipt printer,
# 13 flour pouring, 14 water pouring, 16 the pop-up; the others are short friendly blips for
# random picks, each different from the rest.

click_00() { tone c 0.12 sine 520:880; finish c click_00.wav; }
click_01() { bell c 0.7 E6; finish c click_01.wav; }
click_02() {   # the button: a soft round "bop", low and short
    tone body 0.09 sine 260:720 lowpass 2500
    tone tick 0.02 triangle 1200 lowpass 3000
    mix c body body tick
    finish c click_02.wav
}
click_03() { arpeggio c 0.45 0 E5; apply c lowpass 2800; finish c click_03.wav; }
click_04() {
    tone a 0.09 sine C5
    tone b 0.14 sine G5
    cat_files c a b
    finish c click_04.wav
}
click_05() { gen c -- synth 0.15 sine 300:1200 fade h 0.005 0.15 0.1; finish c click_05.wav; }
click_06() { gen c -- synth 0.12 triangle 640 fade l 0 0.12 0.118 bandpass 700 300h; finish c click_06.wav; }
click_07() { bell c 1.0 G5; finish c click_07.wav; }
click_08() { arpeggio c 0.6 0.09 G5 E5 C5; finish c click_08.wav; }
click_09() { tone c 0.18 sine 700:330; finish c click_09.wav; }
click_10() { gen c -- synth 0.3 sine 600:1400 fade h 0.03 0.3 0.15 tremolo 18 30; finish c click_10.wav; }
click_11() { arpeggio c 0.5 0 A4 C#5 E5; apply c lowpass 3000; finish c click_11.wav; }

click_12() {   # receipt printer: a motor hum under a chattering print head, about 2 s
    gen hum -- synth 2.0 sawtooth 118 lowpass 500 vol 0.5
    gen head -- synth 2.0 pinknoise bandpass 1700 900h tremolo 22 95
    gen feed -- synth 2.0 sine 240 tremolo 5.5 60 vol 0.3
    mix c hum head feed
    apply c fade q 0.06 2.0 0.2 lowpass 4500
    finish c click_12.wav
}

click_13() {   # flour pouring: a soft, slightly fluttering hiss that lasts the whole pour
    # The bowl's flour takes 5.4 s to fill and the game stops the sound then; the clip runs a
    # little longer so that it never falls silent first.
    gen c -- synth 6.0 pinknoise highpass 400 lowpass 2200 tremolo 7 25 fade q 0.25 6.0 0.45
    finish c click_13.wav
}

click_14() {   # water pouring: a gentle stream with bubbles popping up in it, the whole pour
    # The water takes 3.3 s to fade in before the game stops the sound; the clip lasts 4 s.
    gen stream -- synth 4.0 brownnoise bandpass 700 500h tremolo 9 40 vol 0.6
    # Bubble times, pitches and lengths come from bash's generator with a fixed seed. The
    # numbers are drawn here in the main shell, never inside $( ), which would draw from a
    # reseeded copy.
    local bubbles=(stream) start freq len r1 r2 r3
    RANDOM=14
    for i in $(seq 1 40); do
        r1=$RANDOM r2=$RANDOM r3=$RANDOM
        start=$(awk -v r="$r1" 'BEGIN { printf "%.3f", 0.05 + r / 32767 * 3.7 }')
        freq=$((350 + r2 % 500))
        len=$(awk -v r="$r3" 'BEGIN { printf "%.3f", 0.04 + r / 32767 * 0.05 }')
        gen "b$i" -- synth "$len" sine "$freq:$((freq * 2))" fade h 0.004 "$len" "$len" pad "$start"
        bubbles+=("b$i")
    done
    mix c "${bubbles[@]}"
    apply c fade q 0.15 4.0 0.35 lowpass 3500
    finish c click_14.wav
}

click_15() { arpeggio c 0.6 0.05 C6 E6 G6 C7; apply c lowpass 5000; finish c click_15.wav; }

click_16() {   # pop-up: a quick bright upward pop with a little ring after it
    tone pop 0.07 sine 350:1500
    arpeggio ring 0.3 0 C6
    apply ring pad 0.03 vol 0.6
    mix c pop ring
    finish c click_16.wav
}

# ---------------------------------------------------------------------------------------------
# Particle moments: three twinkles and the soft landing thud (index 3)

particle_00() {
    bell a 0.5 E6
    bell b 0.5 G6
    apply b pad 0.07
    bell d 0.5 B6
    apply d pad 0.14
    mix c a b d
    apply c reverb 30
    finish c particle_00.wav
}
particle_01() { arpeggio c 0.8 0.07 G6 E6 C6 G5; apply c lowpass 5000 reverb 30; finish c particle_01.wav; }
particle_02() {
    gen c 2 -- synth 0.6 sine 1760 sine 2217 remix - tremolo 12 60 fade q 0.05 0.6 0.35 reverb 25
    finish c particle_02.wav
}
particle_03() {   # an item lands in the basket: a soft thud with a little boing on top
    # Kept above ~100 Hz: a lower thud is lost on tablet speakers.
    gen thud -- synth 0.18 sine 260:100 fade l 0.002 0.18 0.17
    gen boing -- synth 0.35 sine 520:260 tremolo 14 45 fade l 0.01 0.35 0.33
    mix c thud boing
    apply c lowpass 2000
    finish c particle_03.wav
}

# A press that does nothing: a good the shopping list does not want. Heard, so the child knows
# the press arrived, but low, short and quiet, so it says "not this one" without scolding.
soft_tap() {
    tone body 0.07 sine 330:240 lowpass 1500
    tone tap 0.015 triangle 600 lowpass 1800
    mix c body body tap
    finish c soft_tap.wav -12
}

# The answers to a finger on anything it can touch, played on a voice of their own over what
# the stage plays: a light tick as a thing is pressed, a little rising pluck as it is picked
# up, a soft falling tock as it is put down. Short and quiet, so that forty knife strokes in a
# row stay pleasant.
touch_tap() {
    tone c 0.05 sine 880:1320 lowpass 3500
    finish c touch_tap.wav -12
}
touch_lift() {
    tone c 0.09 triangle 520:900 lowpass 3000
    finish c touch_lift.wav -12
}
touch_drop() {
    tone c 0.1 sine 620:300 lowpass 2200
    finish c touch_drop.wav -12
}

# ---------------------------------------------------------------------------------------------
# Celebrations: a rising arpeggio into a chord, and a "ta-da"

celebrate_00() {
    arpeggio run 0.7 0.1 C5 E5 G5 C6
    gen chord 4 -- synth 1.0 triangle C5 triangle E5 triangle G5 triangle C6 remix - \
        fade q 0.02 1.0 0.6 pad 0.42 lowpass 3500
    mix c run chord
    apply c reverb 35
    finish c celebrate_00.wav
}

brass() {   # brass NAME LENGTH NOTE...: a soft brassy chord (triangle plus a little square)
    local name="$1" len="$2"
    shift 2
    local specs=()
    for note in "$@"; do specs+=(triangle "$note" square "$note"); done
    gen "$name" $(($# * 2)) -- synth "$len" "${specs[@]}" remix - lowpass 1600 lowpass 2400 \
        fade q 0.015 "$len" "$(awk -v l="$len" 'BEGIN { print l / 2 }')"
}

celebrate_01() {
    brass n1 0.13 G4
    brass n2 0.13 G4
    brass n3 0.9 C5 E5 G5
    cat_files ta n1 n2 n3
    arpeggio glint 0.9 0.06 C6 E6 G6
    apply glint pad 0.3 vol 0.5
    mix c ta glint
    apply c reverb 35
    finish c celebrate_01.wav
}

# ---------------------------------------------------------------------------------------------
# Stirring: a soft, thick swish with a gloop now and then, played looped while the crank turns.
# Like the music, it is filtered over three copies and the middle one kept, so its end runs
# into its start with no click. Four swishes of 0.5 s make the 2 s loop.

stir_loop() {
    local len=2.0
    gen swish -- synth "$len" brownnoise bandpass 450 350h tremolo 2 80 vol 0.8
    gen gloop1 -- synth 0.12 sine 180:420 fade h 0.01 0.12 0.08 pad 0.35
    gen gloop2 -- synth 0.1 sine 220:480 fade h 0.01 0.1 0.07 pad 1.3
    apply gloop1 pad 0 $(awk -v l="$len" 'BEGIN { print l - 0.47 }')
    apply gloop2 pad 0 $(awk -v l="$len" 'BEGIN { print l - 1.4 }')
    mix one swish gloop1 gloop2
    local loop=$(( $(soxi -s "$TMP/one.wav") * SR / WORK_SR ))
    cat_files thrice one one one
    sox -R "$TMP/thrice.wav" -b 32 -e floating-point "$TMP/stir.wav" \
        gain -6 highpass 60 lowpass 2500 rate "$SR"
    sox -R "$TMP/stir.wav" -b 32 -e floating-point "$TMP/stir_mid.wav" trim "${loop}s" "${loop}s" \
        gain -n -3
    local rms cut
    rms=$(sox "$TMP/stir_mid.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')
    cut=$(awk -v r="$rms" -v m="$MAX_RMS_DB" 'BEGIN { printf "%.2f", (r > m) ? m - r : 0 }')
    sox -R "$TMP/stir_mid.wav" -b 16 -e signed-integer "$OUT/stir_loop.wav" vol "${cut}dB"
}

# ---------------------------------------------------------------------------------------------
# Light switch clicks

switch_click() {   # switch_click NAME PITCH
    gen snap -- synth 0.015 pinknoise bandpass "$2" 1500h fade 0 0.015 0.013
    gen knock -- synth 0.05 sine "$(( $2 / 6 ))" fade l 0.001 0.05 0.048
    mix "$1" snap knock
    apply "$1" pad 0.01 0.05
}
light_on() {
    switch_click a 3000
    switch_click b 2400
    apply b pad 0.03
    mix c a b
    finish c light_on.wav
}
light_off() {
    switch_click a 1600
    switch_click b 1200
    apply b pad 0.035
    mix c a b
    finish c light_off.wav
}

# ---------------------------------------------------------------------------------------------
# Voice lines: a young, bright espeak-ng voice, trimmed, softened and given a little room.

voice() {   # voice FILE "Words" [PITCH]
    espeak-ng -v en-us+f4 -p "${3:-72}" -s 140 -a 100 -w "$TMP/raw.wav" "$2"
    sox -R "$TMP/raw.wav" -b 32 -e floating-point "$TMP/v.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
        gain -8 highpass 120 lowpass 4500 reverb 15 \
        fade q 0.01 reverse fade q 0.08 reverse pad 0.03 0.1
    finish v "$1"
}

voices() {
    voice vo_superb.wav "Superb!"
    voice vo_yummy.wav "Yummy!"
    voice vo_great.wav "Great job!"
    voice vo_wow.wav "Wow!"
    voice vo_blowr.wav "Blow!"
    voice vo_boom.wav "Boom!"
    voice vo_dust_remover.wav "Dust!"
    voice vo_paintbrush.wav "Paint!"
    voice vo_shower.wav "Shower!"
    voice vo_spider_boom.wav "Boom!" 90   # a higher, bouncier boom than vo_boom
    voice vo_spounge.wav "Sponge!"
    voice vo_viper.wav "Wipe!"
    voice vo_pluck_leaves.wav "Pluck!"
    voice vo_put_strawberry.wav "Strawberry!"
}

# ---------------------------------------------------------------------------------------------
# Background music: a gentle tune in C major over broken chords and a soft bass.
#
# The beat is 10800 samples at 22050 Hz (about 122 beats a minute), so every note is a whole number of
# samples and the three parts end on exactly the same sample. Each note fades out inside its
# own length, and the reverb is run over three copies of the loop with the middle one kept, so
# the end flows into the start with no click and no gap in the room sound.

EIGHTH=10800   # samples at the working rate
BAR_CHORDS=(C G Am F C F G C Am F G C)

# Melody, one bar per entry: NOTE:EIGHTHS pairs, R for a rest.
MELODY=(
    "C5:2 E5:2 G5:3 E5:1"   "D5:2 B4:2 G4:4"       "A4:2 C5:2 E5:3 D5:1"   "C5:2 A4:2 F4:4"
    "E5:2 E5:2 G5:2 E5:2"   "F5:3 E5:1 D5:2 C5:2"  "D5:2 E5:2 D5:2 B4:2"   "C5:6 R:2"
    "C5:2 E5:2 A5:3 G5:1"   "F5:2 E5:2 D5:2 C5:2"  "B4:2 D5:2 G5:3 F5:1"   "E5:4 C5:2 R:2"
)

declare -A ALBERTI=([C]="C4 G4 E4 G4" [G]="G3 D4 B3 D4" [Am]="A3 E4 C4 E4" [F]="F3 C4 A3 C4")
declare -A BASS=([C]="C3" [G]="G2" [Am]="A2" [F]="F2")

note_file() {   # note_file NAME KIND NOTE SAMPLES
    local name="$1" kind="$2" note="$3" len="${4}s"
    case "$kind" in
        rest) gen "$name" -- trim 0 "$len" ;;
        lead) gen "$name" 2 -- synth "$len" sine "$note" triangle "$note" remix 1v0.8,2v0.25 \
                  fade h 0.02 "$len" 0.12 ;;
        harp) gen "$name" -- synth "$len" pluck "$note" fade 0.003 "$len" 0.04 ;;
        bass) gen "$name" 2 -- synth "$len" sine "$note" triangle "$note" remix 1v0.8,2v0.2 \
                  fade h 0.01 "$len" 0.15 ;;
    esac
}

music_melody() {
    local parts=() n=0 note len
    for bar in "${MELODY[@]}"; do
        for item in $bar; do
            note="${item%%:*}"
            len=$(( ${item##*:} * EIGHTH ))
            n=$((n + 1))
            if [[ "$note" == R ]]; then note_file "m$n" rest - "$len"
            else note_file "m$n" lead "$note" "$len"; fi
            parts+=("m$n")
        done
    done
    cat_files melody "${parts[@]}"
}

music_accompaniment() {
    local harp=() bass=() n=0
    for chord in "${BAR_CHORDS[@]}"; do
        for note in ${ALBERTI[$chord]} ${ALBERTI[$chord]}; do
            n=$((n + 1))
            note_file "h$n" harp "$note" "$EIGHTH"
            harp+=("h$n")
        done
        for half in 1 2; do
            n=$((n + 1))
            note_file "b$n" bass "${BASS[$chord]}" $((EIGHTH * 4))
            bass+=("b$n")
        done
    done
    cat_files harp "${harp[@]}"
    cat_files bass "${bass[@]}"
    apply harp lowpass 2500
}

music_loop() {
    music_melody
    music_accompaniment
    sox -R -m -v 0.55 "$TMP/melody.wav" -v 0.35 "$TMP/harp.wav" -v 0.4 "$TMP/bass.wav" \
        -b 32 -e floating-point "$TMP/dry.wav"
    # Every filter runs over three copies of the loop before the middle one is cut out, so
    # none of them starts from silence or runs out of input at the loop point.
    local loop=$(( $(soxi -s "$TMP/dry.wav") * SR / WORK_SR ))
    cat_files thrice dry dry dry
    sox -R "$TMP/thrice.wav" -b 32 -e floating-point "$TMP/music.wav" \
        gain -6 reverb 40 50 70 highpass 40 lowpass 5000 rate "$SR"
    sox -R "$TMP/music.wav" -b 16 -e signed-integer "$OUT/music_loop.wav" \
        trim "${loop}s" "${loop}s" gain -n -14
}

# ---------------------------------------------------------------------------------------------

main() {
    for i in $(seq -w 0 16); do "click_$i"; done
    for i in 00 01 02 03; do "particle_$i"; done
    soft_tap
    touch_tap
    touch_lift
    touch_drop
    celebrate_00
    celebrate_01
    stir_loop
    light_on
    light_off
    voices
    music_loop
    bash "$HERE/make_web_sounds.sh"
    echo "Sounds written to $OUT"
}

main "$@"
