// The scripted host: key script, virtual clock, dumps, sound log, PNG shots.
