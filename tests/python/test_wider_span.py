"""Julian Day Numbers, Rata Die and the Julian calendar: read by the library's date reader
once it takes them. Until then parse_date refuses jd:N and rd:N as any bad date."""

import datetime

import pytest

import quelvandor

waits_for_the_wider_span = pytest.mark.skip(
    reason="waits for parse_date to read jd:N, rd:N and a calendar (the library's wider span)")

# The Julian Day Number of a date at noon is its Rata Die plus 1721424.
JD_OF_RD_0 = 1721424


@waits_for_the_wider_span
@pytest.mark.parametrize("date", [datetime.date(1940, 1, 1), datetime.date(2024, 6, 15),
                                  datetime.date(2099, 12, 31)])
def test_jd_and_rd_name_the_same_day_as_the_date(date):
    rd = date.toordinal()
    assert quelvandor.day(rd=rd) == quelvandor.day(date)
    assert quelvandor.day(jd=rd + JD_OF_RD_0) == quelvandor.day(date)


@waits_for_the_wider_span
def test_the_julian_calendar_names_the_fall_of_tenochtitlan():
    day = quelvandor.day("1521-08-13", rule="caso", calendar="julian")
    assert (day.number, day.sign_name, day.solar_month_day) == (1, "coatl", 2)


def test_jd_and_rd_are_handed_to_the_library_as_texts():
    # The library's reader names the text it was handed.
    with pytest.raises(ValueError, match="'jd:2460477'"):
        quelvandor.day(jd=2460477)
    with pytest.raises(ValueError, match="'rd:739052'"):
        quelvandor.day(rd=739052)


def test_julian_and_anchor_are_not_yet_read():
    with pytest.raises(NotImplementedError):
        quelvandor.day("2024-06-15", calendar="julian")
    with pytest.raises(NotImplementedError):
        quelvandor.day("2024-06-15", anchor="2024-01-01")
    assert quelvandor.day("2024-06-15", calendar="gregorian") == quelvandor.day("2024-06-15")
