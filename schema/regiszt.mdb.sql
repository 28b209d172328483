-- regiszt.mdb: Users, the audit log and the service parameters.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- The program's users: name, stored password, rights level, origin remark and the day the row was added.
-- Columns are read and written by position: their order is fixed. No key: two rows may carry the same name.
CREATE TABLE "Users" (
    "Felhasználó"       TEXT COLLATE HU CHECK (length("Felhasználó") <= 25),       -- text; at most 25 characters; compared exactly at login
    "Jelszó"            TEXT COLLATE HU CHECK (length("Jelszó") <= 128),           -- text; at most 128 characters: an Argon2id hash string (crypto_pwhash_str), or a plain password of at most 10 characters in rows written before hashing; Null = no password
    "JogosultságiSzint" TEXT COLLATE HU CHECK (length("JogosultságiSzint") <= 1),  -- one digit, "0" to "3"; compared as a number; Null reads as level 3 at login
    "Eredet"            TEXT COLLATE HU CHECK (length("Eredet") <= 50),            -- text; length open: 50 holds "automatikus", "első indítás" and the default-user word
    "Dátum"             DATETEXT                                                        -- date only, "YYYY-MM-DD"
);

-- The audit log: one row per recorded user action, only ever added to.
-- Writers set the columns by position: their order is fixed. Seven-column writers leave "rekordID", "Számlaszám" and "OkmányTipus" empty.
CREATE TABLE "Regisztrálás" (
    "Felhasználó"       TEXT COLLATE HU CHECK (length("Felhasználó") <= 50),       -- text; the logged-in user's name, empty before login; length open: 50 holds every user name (at most 25) and the service name
    "Jelszó"            TEXT COLLATE HU CHECK (length("Jelszó") <= 128),           -- text; always left empty (no password is written to the log); length open: kept as wide as the user table's password
    "AkcióDátuma"       DATETEXT,                                                       -- date only, "YYYY-MM-DD"
    "AkcióIdeje"        TIMETEXT,                                                       -- time only, "HH:MM:SS"
    "Akció"             TEXT COLLATE HU CHECK (length("Akció") <= 255),            -- text; the fixed action text; length open: 255 holds every action text
    "Path"              TEXT COLLATE HU CHECK (length("Path") <= 255),             -- text; the current folder at writing; length open: 255 (a longer folder makes the record drop)
    "JogosultságiSzint" TEXT COLLATE HU CHECK (length("JogosultságiSzint") <= 1),  -- one digit; the logged-in user's rights level
    "rekordID"          TEXT COLLATE HU CHECK (length("rekordID") <= 50),          -- text; the writing window's name; length open: 50 holds every window name
    "Számlaszám"        REAL,                                                       -- number; 0 or a row count
    "OkmányTipus"       TEXT COLLATE HU CHECK (length("OkmányTipus") <= 50)        -- text; program code: a fixed prefix followed by the series number; length open: 50
);

-- Service parameters of the installation: one shipped row; the program only reads its first row.
CREATE TABLE "SzervizParameter" (
    "RaklapSuly" REAL   -- number; the pallet weight in kilograms, shown read-only
);

INSERT INTO "SzervizParameter" ("RaklapSuly") VALUES (25);
