   var $imgs = $('#$ID$').find('img').hide();
   var count_$ID$ = 0;
   var current_$ID$ = 0;
   $imgs.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $imgs.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 0,
               minw: 70,
               minh: 20,
               maxh: 250,
               fillLastRow: false,
               alternateHeight: true,
               alternateHeightRange:
            {
                  min: 100,
                  max: 300
               }
            });
            var arrMontage = [
            { "src" : "c.jpg", "href" : "", "alt" : "Gamma"}            ];
            $('#$ID$-loadmore').show().bind('click', function()
            {
               var newimgs = '';
               var start = current_$ID$;
               var end = Math.min(current_$ID$+2, arrMontage.length);
               for (var i = start; i < end; i++)
               {
                  newimgs += '<a href="' + arrMontage[i].src + '" data-strip-group="$ID$" class="strip">';
                  newimgs += '<img src="' + arrMontage[i].src + '" alt="' + arrMontage[i].alt + '"/>';
                  newimgs += '</a>';
                  current_$ID$++;
               }
               if (current_$ID$ >= arrMontage.length)
               {
                  $('#$ID$-loadmore').hide();
               }
               var $newimages = $(newimgs);
               $newimages.imagesLoaded( function()
               {
                  $('#$ID$').append($newimages).montage('add', $newimages);
               });
            });
         }
      }).attr('src',$img.attr('src'));
   });
Strip.setDefaults({overlap: false, side: 'top'});
