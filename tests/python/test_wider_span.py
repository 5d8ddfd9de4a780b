"""The count across history: Julian Day Numbers, Rata Die, the Julian calendar and an anchor of
one's own, against the tests' own day count (datetime's toordinal() is the Rata Die)."""

import datetime

import pytest

import quelvandor

# The Julian Day Number of a civil day is the number of the Julian day that begins at its noon:
# its Rata Die plus 1721425 (RD 1, 0001-01-01, is JD 1721426).
JD_OF_RD_0 = 1721425

CASO = "1521-08-13 = 1 coatl, 2 Xocotl Uetzi"


@pytest.mark.parametrize("date", [datetime.date(1940, 1, 1), datetime.date(2024, 6, 15),
                                  datetime.date(2099, 12, 31)])
def test_jd_and_rd_name_the_same_day_as_the_date(date):
    rd = date.toordinal()
    assert quelvandor.day(rd=rd) == quelvandor.day(date)
    assert quelvandor.day(jd=rd + JD_OF_RD_0) == quelvandor.day(date)
    assert quelvandor.day(date).rd == rd


def test_the_fall_of_tenochtitlan():
    day = quelvandor.day("1521-08-13", rule="caso")
    assert (day.number, day.sign_name, day.solar_month_name, day.solar_month_day) == (
        1, "coatl", "Xocotl Uetzi", 2)
    assert (day.year_bearer.number, day.year_bearer.sign_name) == (3, "calli")
    assert (day.calendar, day.jd, day.rd) == ("julian", 2276828, 555403)
    # The same day in the proleptic Gregorian calendar, which datetime counts in.
    assert datetime.date(1521, 8, 23).toordinal() == 555403
    assert quelvandor.day(datetime.date(1521, 8, 23), rule="caso", calendar="gregorian").rd == 555403
    assert quelvandor.day("1521-08-13", rule="caso", calendar="julian").rd == 555403


def test_the_reform_is_one_day():
    before = quelvandor.day("1582-10-04", rule="caso")
    after = quelvandor.day("1582-10-15", rule="caso")
    assert after.rd - before.rd == 1
    with pytest.raises(ValueError, match="the Julian calendar ended on 1582-10-04"):
        quelvandor.day("1582-10-10", rule="caso")


def test_an_anchor_of_ones_own_counts_as_caso_does():
    for rd in range(datetime.date(1500, 1, 1).toordinal(), datetime.date(1500, 1, 1).toordinal() + 400):
        caso = quelvandor.day(rd=rd, rule="caso").as_dict()
        own = quelvandor.day(rd=rd, anchor=CASO).as_dict()
        assert own.pop("rule") == {"name": "anchor", "anchor": CASO, "new_year": None}
        caso.pop("rule")
        assert own == caso


def test_days_across_the_span_and_a_year_before_1():
    span = list(quelvandor.days("-0001-12-30", "0000-01-02", rule="caso"))
    assert [d.date for d in span] == ["-0001-12-30", "-0001-12-31", "0000-01-01", "0000-01-02"]
    assert [d.rd for d in span] == list(range(span[0].rd, span[0].rd + 4))


def test_the_fixed_new_years_keep_1940_to_2099():
    with pytest.raises(ValueError, match="--rule caso counts"):
        quelvandor.day("1521-08-13")
    with pytest.raises(ValueError, match="--rule and --anchor"):
        quelvandor.day("2024-06-15", rule="caso", anchor=CASO)


def test_compare_find_and_days_across_history_as_the_command_line(cli):
    assert quelvandor.compare("1521-08-13").as_dict() == cli.json("compare", "1521-08-13", "--json")
    assert quelvandor.compare("1521-08-13", anchor=CASO).as_dict() == cli.json(
        "compare", "1521-08-13", "--anchor", CASO, "--json")
    assert quelvandor.find(number=1, sign="acatl", from_="-0586-07-24", count=3,
                           rule="caso").as_dict() == cli.json(
        "find", "--number", "1", "--sign", "acatl", "--from", "-0586-07-24", "--count", "3",
        "--rule", "caso", "--json")
    for date in ("-2999-01-01", "1000-06-30", "2900-12-31"):
        for calendar in ("auto", "gregorian", "julian"):
            assert quelvandor.day(date, rule="caso", calendar=calendar).as_dict() == cli.json(
                "day", date, "--rule", "caso", "--calendar", calendar, "--json")
