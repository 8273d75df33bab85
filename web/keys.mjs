// The Latin letter of a key, capital: the letter the key writes, or on a keyboard that writes another alphabet
// (Cyrillic) the Latin letter on the same key, as the desktop reads its chords; undefined for any other key.
export function keyLetter(event) {
    if (/^[a-z]$/i.test(event.key)) {
        return event.key.toUpperCase();
    }
    return /^Key[A-Z]$/.test(event.code) ? event.code.slice('Key'.length) : undefined;
}
