-- kitarol.mdb: Recipients (customers).
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- Recipients (customers) to whom goods are issued: one row per firm, numbered by its record number.
-- Column order is fixed: the register window reads and writes the name at position 0,
-- the record number at position 9 and the country code at position 11 by position.
-- No key: two rows may share a number or a name; numbering and renumbering are done by the program.
CREATE TABLE "Címzett" (
  "CimNev" TEXT COLLATE HU CHECK (length("CimNev") <= 50),  -- recipient (company) name; Null and the empty text both count as no name
  "CimIrszam" TEXT COLLATE HU CHECK (length("CimIrszam") <= 6),  -- postcode of the seat; any characters
  "CimSzekhely" TEXT COLLATE HU CHECK (length("CimSzekhely") <= 40),  -- town of the seat
  "CimCim" TEXT COLLATE HU CHECK (length("CimCim") <= 40),  -- street address of the seat
  "CimTelefon" TEXT COLLATE HU CHECK (length("CimTelefon") <= 15),  -- phone
  "CimFax" TEXT COLLATE HU CHECK (length("CimFax") <= 15),  -- fax
  "CimMobil" TEXT COLLATE HU CHECK (length("CimMobil") <= 15),  -- mobile phone
  "CimAdoszam" TEXT COLLATE HU CHECK (length("CimAdoszam") <= 15),  -- tax number
  "CimSzamlaszam" TEXT COLLATE HU CHECK (length("CimSzamlaszam") <= 25),  -- bank account number
  "recordID" INTEGER,  -- record number: highest + 1 for a new row, 1 in an empty register, 1 to n after renumbering; not unique
  "Kapcsolattartó" TEXT COLLATE HU CHECK (length("Kapcsolattartó") <= 50),  -- name of the contact person
  "CimOrszag" TEXT COLLATE HU CHECK (length("CimOrszag") <= 255),  -- country code copied from "Orszagjel"."Országjel" or typed into the list; length open: 255, the width of that code column, holds any code
  "SzamlazasSzekhelye" TEXT COLLATE HU CHECK (length("SzamlazasSzekhelye") <= 40),  -- billing town
  "SzamlazasIrszama" TEXT COLLATE HU CHECK (length("SzamlazasIrszama") <= 6),  -- billing postcode
  "SzamlazasCime" TEXT COLLATE HU CHECK (length("SzamlazasCime") <= 40),  -- billing street address
  "VevoKodja" TEXT COLLATE HU CHECK (length("VevoKodja") <= 20),  -- customer code
  "JOVEDEKENG" TEXT COLLATE HU CHECK (length("JOVEDEKENG") <= 255),  -- excise licence, edited in the list only; length open: 255 holds anything the list takes
  "ETK_SZAM" TEXT COLLATE HU CHECK (length("ETK_SZAM") <= 255)  -- ETK number, edited in the list only; length open: 255 holds anything the list takes
);
